#include <QWidget>

#include "core/files/fixed_record_file.h"
#include "core/files/side_files.h"
#include "shell_fixture.h"

using shell::InstallVerdict;
using shell::SETUP_CLIPBOARD_TEXT;
using shell::SETUP_PROGRAM;
using shell::installFolderVerdict;
using shell::programEnded;
using shell::resetProgramEnded;
using shell::shellSettings;
using korvel::testing::ShellFixture;
namespace fs = std::filesystem;

class MainStartTest : public ShellFixture {
protected:
    void option(const char* name, const std::string& value)
    {
        EXPECT_TRUE(files::OptionFile::write(path(std::string("SYS_F/") + name), value));
    }
    int checkedRadio()
    {
        int found = -1;
        for (int d = 0; d <= 4; ++d)
            if (w->control("RADIO" + std::to_string(d + 1)).checked()) found = d;
        return found;
    }
    bool bold(const char* name)
    {
        QWidget* x = widget(name);
        x->ensurePolished();
        return x->font().bold();
    }
    // One settings record: 28 quoted fields.
    static std::string record(const std::string& divisions, const std::string& precisionLimit)
    {
        using F = files::VscField;
        std::string r;
        for (F::Id k : F::all()) {
            if (k != F::AXIS_X_TITLE) r += ',';
            r += '"' +
                 (k == F::MAIN_DIVISIONS    ? divisions
                  : k == F::PRECISION_LIMIT ? precisionLimit
                                            : std::string()) +
                 '"';
        }
        return r + "\r\n";
    }
};

TEST_F(MainStartTest, FirstStartWithoutOptionFiles)
{
    auto& m = open();
    for (const char* f : {"NYUURYOKU", "SP_SINA", "SYOSUU"}) {
        ASSERT_TRUE(exists(path(std::string("SYS_F/") + f))) << f;
        EXPECT_EQ(fs::file_size(path(std::string("SYS_F/") + f)), 0u) << f;
    }
    EXPECT_TRUE(m.control("CHECK4").checked());
    EXPECT_TRUE(bold("CHECK4"));
    EXPECT_FALSE(m.control("CHECK5").checked());
    EXPECT_FALSE(bold("CHECK5"));
    EXPECT_FALSE(m.control("CHECK2").checked());
    EXPECT_EQ(s.data.DECIMAL_PLACES_SETTING, 1);
    EXPECT_EQ(checkedRadio(), 1);
    EXPECT_EQ(s.app.INPUT_MODE, 0);
    EXPECT_EQ(s.app.SKIP_SPEARMAN, 0);
    EXPECT_TRUE(s.graphWindow.PRECISION_LIMIT.empty());
    EXPECT_TRUE(platform::dialogScript().shown.empty());
}

TEST_F(MainStartTest, ControlsAfterTheStart)
{
    s.settings.SETTINGS[files::VscEntry::MAIN_Y_MIN] = "x";
    auto& m = open();
    for (const char* n : {"BUTTON4", "BUTTON6", "COMBO1", "EDIT34", "EDIT6", "EDIT7", "EDIT8", "EDIT10", "EDIT11",
                          "EDIT12", "EDIT13", "EDIT15"})
        EXPECT_FALSE(m.control(n).enabled()) << n;
    for (const char* n : {"BUTTON1", "BUTTON2", "BUTTON3", "BUTTON11", "BUTTON16", "CHECK2", "CHECK4", "LIST1"})
        EXPECT_TRUE(m.control(n).enabled()) << n;
    platform::Control& combo = m.control("COMBO1");
    ASSERT_EQ(combo.count(), 7);
    EXPECT_EQ(combo.item(0), " 4");
    EXPECT_EQ(combo.item(6), "10");
    EXPECT_EQ(combo.index(), -1);
    EXPECT_EQ(m.text("EDIT34"), "1.00");
    EXPECT_EQ(m.text("EDIT3"), "  No.");
    EXPECT_EQ(m.text("EDIT5"), "  No.");
    EXPECT_EQ(m.text("EDIT9"), "X-axis");
    EXPECT_EQ(m.text("EDIT14"), "Y-axis");
    EXPECT_EQ(m.text("BUTTON1"), "計   算");
    EXPECT_EQ(m.text("BUTTON6"), "更　新");
    EXPECT_EQ(m.text("RADIO3"), "2");
    EXPECT_EQ(m.control("LIST1").count(), 0);
    EXPECT_EQ(widget("LIST1")->size(), QSize(280, 388));
    EXPECT_EQ(s.settings.SETTINGS[files::VscEntry::MAIN_Y_MIN], "");
    EXPECT_EQ(s.data.KEYED_ENTRY_COUNT, 0);
}

TEST_F(MainStartTest, DecimalPlacesFromTheOptionFile)
{
    struct Case {
        const char* value;  // nullptr: no file
        int setting;
        int radio;  // -1: none checked
    } cases[] = {{nullptr, 1, 1},
                 {"3", 3, 3},
                 {"2.5", 2, 2},
                 {"3.5", 4, 4},
                 {"2.6", 3, 3},
                 // outside 0..4, or beyond any decimals: the default
                 {"7", 1, 1},
                 {"-1", 1, 1},
                 {"  0", 0, 0},
                 {"　4", 4, 4},
                 {"99999", 1, 1}};
    for (const Case& c : cases) {
        fs::remove(path("SYS_F/SYOSUU"));
        if (c.value) option("SYOSUU", c.value);
        s.data.DECIMAL_PLACES_SETTING = 0;
        open();
        EXPECT_EQ(s.data.DECIMAL_PLACES_SETTING, c.setting) << (c.value ? c.value : "(none)");
        EXPECT_EQ(checkedRadio(), c.radio) << (c.value ? c.value : "(none)");
    }
}

TEST_F(MainStartTest, EntryModeAndSpearmanOptions)
{
    struct Case {
        const char* entry;
        double mode;
        bool allXFirst;
        const char* spearman;
        bool skip;
    } cases[] = {{"1", 1, true, "1", true},
                 {"2", 2, true, "0.5", true},
                 {"0.5", 0.5, true, "-1", false},
                 {"abc", 0, false, "0", false},
                 // Entry is by pairs for a negative mode, and the boxes say so.
                 {"-1", -1, false, "-1D309", false},
                 {"0", 0, false, "", false}};
    for (const Case& c : cases) {
        option("NYUURYOKU", c.entry);
        option("SP_SINA", c.spearman);
        auto& m = open();
        EXPECT_EQ(m.control("CHECK5").checked(), c.allXFirst) << c.entry;
        EXPECT_EQ(m.control("CHECK4").checked(), !c.allXFirst) << c.entry;
        EXPECT_EQ(bold("CHECK5"), c.allXFirst) << c.entry;
        EXPECT_EQ(bold("CHECK4"), !c.allXFirst) << c.entry;
        EXPECT_EQ(s.app.INPUT_MODE, c.mode) << c.entry;
        EXPECT_EQ(m.control("CHECK2").checked(), c.skip) << c.spearman;
    }
}

TEST_F(MainStartTest, SettingsSideFileTheLastRecordWins)
{
    writeFile(path(".VSC"), record("5", "") + record("8", "  0.50 "));
    open();
    EXPECT_EQ(s.settings.MAIN_DIVISIONS, "8");
    EXPECT_EQ(s.graphWindow.PRECISION_LIMIT, "0.50");
}

TEST_F(MainStartTest, NoSettingsSideFileKeepsTheDivisions)
{
    s.settings.MAIN_DIVISIONS = "6";
    s.graphWindow.PRECISION_LIMIT = "1.0";
    open();
    EXPECT_EQ(s.settings.MAIN_DIVISIONS, "6");
    EXPECT_EQ(s.graphWindow.PRECISION_LIMIT, "");
}

TEST_F(MainStartTest, PasteLabelAndListHintAreEtched)
{
    auto& m = open();
    // Gray text on the window colour: the etched labels left of the paste
    // buttons and under the list.
    const QImage& img = m.surface();
    auto hasGray = [&](QRect r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(img.pixel(x, y)) < 190) return true;  // glyphs are smoothed
        return false;
    };
    EXPECT_TRUE(hasGray(QRect(12, 66, 50, 40)));
    EXPECT_TRUE(hasGray(QRect(15, 644, 260, 40)));
    EXPECT_EQ(img.pixel(70, 109), qRgb(255, 255, 255));  // sunken box: white corner
    EXPECT_EQ(img.pixel(8, 64), qRgb(128, 128, 128));
}

// ---------------------------------------------------------------- start-up checks

TEST_F(MainStartTest, InstallFolderRule)
{
    const std::string pf = "C:\\Program Files", pf86 = "C:\\Program Files (x86)";
    using V = InstallVerdict;
    struct Case {
        const char* folder;
        V verdict;
    } cases[] = {
        {"C:\\Program Files\\KORVEL", V::Ok},
        {"c:\\program files\\korvel", V::Ok},
        {"D:\\Program Files\\KORVEL", V::Ok},
        {"C:\\Program Files\\KORVEL  ", V::Ok},
        {"C:\\Program Files\\KORVEL\\BIN", V::WrongUnderProgramFolder},
        {"C:\\Program Files\\Other", V::WrongUnderProgramFolder},
        {"C:\\Program Files (x86)\\KORVEL", V::Ok},
        {"C:\\Program Files (x86)\\Other", V::WrongUnderProgramFolderX86},
        {"D:\\Tools\\KORVEL", V::Ok},
        {"C:\\Program Files Backup\\KORVEL", V::WrongUnderProgramFolder},
    };
    for (const Case& c : cases) EXPECT_EQ(installFolderVerdict(c.folder, pf, pf86), c.verdict) << c.folder;

    // The same rule on this system's folders.
    EXPECT_EQ(installFolderVerdict("/opt/KORVEL", "/opt", ""), V::Ok);
    EXPECT_EQ(installFolderVerdict("/opt/korvel/bin", "/opt", ""), V::WrongUnderProgramFolder);
    EXPECT_EQ(installFolderVerdict("/home/u/KORVEL", "/opt", ""), V::Ok);
    EXPECT_EQ(installFolderVerdict("/opt/Other", "", ""), V::Ok);
}

TEST_F(MainStartTest, WrongInstallFolderEndsTheProgramFromVersionSix)
{
    const std::string parent = fs::path(path("")).parent_path().parent_path().string();
    harness.setProgramFolders(parent, "");

    s.app.OS_VERSION_TEXT = "     5.1";
    open();
    EXPECT_TRUE(platform::dialogScript().shown.empty());
    EXPECT_FALSE(programEnded());

    s.app.OS_VERSION_TEXT = "     6.1";
    open();
    ASSERT_EQ(titles(), (std::vector<std::string>{"BAD INSTALL!", "END!"}));
    EXPECT_EQ(platform::dialogScript().shown[1].text, "プログラムを終了します。   ");
    EXPECT_TRUE(programEnded());
}

TEST_F(MainStartTest, MissingRuntimeFilesStartTheSetUpProgramOnce)
{
    writeFile(path("sys/lib1"));
    writeFile(path("sys/lib2"));
    fs::create_directories(path("sys/lib3"));  // a folder is no file
    harness.setSystemFolder(path("sys"));
    harness.setRuntimeLibraryFiles({"lib1", "lib2", "lib3", "lib4"});
    fakeProgram(SETUP_PROGRAM, path("setup.log"));

    auto& m = open();
    ASSERT_EQ(titles(), std::vector<std::string>{"システムの初期設定"});
    EXPECT_EQ(platform::dialogScript().shown[0].text,
              "本プログラムを良好に稼動するためにシステムの初期設定を\r\n行います。\r\n"
              "(この操作は１度実施すれば次回から必要ありません) ");
    EXPECT_EQ(readFile(path("setup.log")), "ran\n");
    EXPECT_EQ(platform::clipboardText(), SETUP_CLIPBOARD_TEXT);
    EXPECT_EQ(std::string(SETUP_CLIPBOARD_TEXT).size(), 9u);
    EXPECT_TRUE(m.windowEnabled());
}

TEST_F(MainStartTest, RuntimeFilesPresentOrSetUpProgramMissing)
{
    writeFile(path("sys/lib1"));
    harness.setSystemFolder(path("sys"));
    harness.setRuntimeLibraryFiles({"lib1"});
    platform::setClipboardText("mine");
    open();
    EXPECT_TRUE(platform::dialogScript().shown.empty());
    EXPECT_EQ(platform::clipboardText(), "mine");

    // A set-up program that cannot be started is passed over.
    harness.setRuntimeLibraryFiles({"lib1", "gone"});
    auto& m = open();
    EXPECT_EQ(titles(), std::vector<std::string>{"システムの初期設定"});
    EXPECT_TRUE(m.windowEnabled());
    EXPECT_FALSE(programEnded());
}

TEST_F(MainStartTest, ASecondInstanceEnds)
{
    const std::string name = "KORVEL_SHELL_TEST_" + std::to_string(QCoreApplication::applicationPid());
    shellSettings().instanceName = name;
    {
        platform::InstanceLock first(name);
        ASSERT_TRUE(first.acquired());
        open();
        ASSERT_EQ(titles(), std::vector<std::string>{"PREVINSTANCE !"});
        EXPECT_EQ(platform::dialogScript().shown[0].text, "既に同じアプリケ－ションが起動されています。");
        EXPECT_TRUE(programEnded());
    }
    // Once the first has ended, a start passes.
    resetProgramEnded();
    forgetBoxes();
    open();
    EXPECT_TRUE(platform::dialogScript().shown.empty());
    EXPECT_FALSE(programEnded());
}
