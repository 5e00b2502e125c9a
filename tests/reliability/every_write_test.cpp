// Every write of every writing command, failed in turn as a full disk fails
// it: the box names the file, that file keeps its old bytes, no temporary
// file is left, the program goes on and the data in memory stay as they were
// (or, for a command that goes on after telling, are what it goes on to).
#include "windows/main/filecmd/file_fixture.h"

#include "windows/main/filecmd/reduced_save.h"
#include "windows/help/help_window.h"
#include "platform/printer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>

using files::fault::Step;
namespace fs = std::filesystem;

namespace {

using korvel::testing::FileFixture;

class EveryWrite;

struct CommandRow {
    const char* name;
    int writes;  // replacements the command makes when nothing fails
    // A failure of writes 1..endsUpTo ends the command: the data in memory
    // stay as they were. A later write's failure is told and the command
    // finishes (the data file written, the snapshots kept for a restore).
    int endsUpTo;
    std::function<void(EveryWrite&)> prepare;  // brings the windows up
    std::function<void(EveryWrite&)> run;      // the command, its answers queued
    // Writes endsUpTo+1..supersededUpTo are replaced afresh later in the same
    // command (the save's snapshots, taken again by the open that follows;
    // the snapshots' origin, written again by the second void): their files
    // need not keep the bytes they had.
    int supersededUpTo = 0;
};

// The data set's state a failed write must not touch. Its count of unsaved
// changes may rise (settings changed in memory that the side file missed),
// never drop: nothing failed is taken as saved.
struct DataState {
    std::vector<std::string> rows;
    int pairs = 0;
    std::string filePath, basePath;
    int changes = 0;
    bool keeps(const DataState& before) const
    {
        return rows == before.rows && pairs == before.pairs && filePath == before.filePath &&
               basePath == before.basePath && changes >= before.changes;
    }
};

class EveryWrite : public FileFixture {
public:
    using FileFixture::harness;
    using FileFixture::openFile;
    using FileFixture::path;
    using FileFixture::s;
    using FileFixture::settle;
    using FileFixture::writeFile;

    std::string csv() const { return path("DATA_F/abc.CSV"); }
    std::string other() const { return path("DATA_F/other.CSV"); }

    void SetUp() override
    {
        FileFixture::SetUp();
        open();
        shell::installGlobalErrorHandler(*w);
        harness.desktopOpens(korvel::testing::ProgramHarness::Desktop::Opens);
        harness.assumePrinter(false);
        // Eleven pairs on a line, the last an outlier of the difference plot.
        writeFile(csv(),
                  "1,1.1\r\n2,2\r\n3,3.1\r\n4,3.9\r\n5,5.2\r\n6,6\r\n7,6.9\r\n8,8.1\r\n9,9\r\n"
                  "10,10.1\r\n5,8\r\n");
        writeFile(other(), "7,8\r\n9,1\r\n4,4\r\n");
        platform::dialogScript().answers = {platform::Answer::Yes, platform::Answer::Yes, platform::Answer::Yes};
        openFile(csv());
        harness.restartDialogs();
    }

    // A click on a control of any window, as the mouse gives it.
    void clickOn(platform::FormWindow& window, const std::string& name)
    {
        QWidget* t = window.control(name).widget();
        const QPointF lp(5, 5), gp(t->mapToGlobal(QPoint(5, 5)));
        QMouseEvent press(QEvent::MouseButtonPress, lp, gp, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent rel(QEvent::MouseButtonRelease, lp, gp, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(t, &press);
        QApplication::sendEvent(t, &rel);
        settle();
    }
    void clickMain(const std::string& name) { click(name); }
    // A main-window command whose question is answered Yes.
    void clickYes(const std::string& name)
    {
        platform::dialogScript().answers = {platform::Answer::Yes};
        click(name);
    }

    using Slot = QPointer<platform::FormWindow> records::WindowRegistry::*;
    platform::FormWindow& window(Slot which)
    {
        if (!(s.windows.*which)) throw std::runtime_error("a window did not open");
        return *(s.windows.*which);
    }
    platform::FormWindow& graph() { return window(&records::WindowRegistry::FORM2_OBJECT); }
    platform::FormWindow& preview12() { return window(&records::WindowRegistry::FORM12_OBJECT); }
    platform::FormWindow& eval() { return window(&records::WindowRegistry::FORM3_OBJECT); }
    void openGraph()
    {
        click("BUTTON4");
        graph();
    }
    // A window opened by a button of the graph window, its question answered.
    void openFromGraph(const char* button, Slot which)
    {
        openGraph();
        platform::dialogScript().answers = {platform::Answer::Yes};
        clickOn(graph(), button);
        window(which);
    }
    void openPreview() { openFromGraph("BUTTON19", &records::WindowRegistry::FORM12_OBJECT); }
    void openEval() { openFromGraph("BUTTON20", &records::WindowRegistry::FORM3_OBJECT); }
    // The evaluation window with the accuracy evaluation switched on.
    void openAccuracy()
    {
        openEval();
        if (!eval().control("CHECK3").checked()) clickOn(eval(), "CHECK3");
    }
    // An accuracy window opened by its button of the evaluation window.
    void openLevelWindow(const char* button)
    {
        openAccuracy();
        platform::dialogScript().answers = {platform::Answer::Yes};
        clickOn(eval(), button);
    }
    // The outlier rejection, its save question answered Yes, saved as `name`.
    void rejectAndSave(platform::FormWindow& window, const char* button, const std::string& name)
    {
        platform::dialogScript().answers = {platform::Answer::Yes, platform::Answer::Yes};
        platform::dialogScript().files.push_back(path("DATA_F/" + name));
        clickOn(window, button);
    }
    // The no-printer dialog answers with this PDF in the export folder.
    void printTo(const std::string& name)
    {
        writeFile(path("EXPORT_F/" + name), "earlier pdf");
        platform::dialogScript().files.push_back(path("EXPORT_F/" + name));
    }

    DataState state() const
    {
        return {rows(), s.data.PAIR_COUNT, s.data.DATA_FILE_PATH, s.data.DATA_BASE_PATH, s.app.CHANGE_COUNT};
    }

    // Every file under the working folder with its bytes.
    std::map<std::string, std::string> files() const
    {
        std::map<std::string, std::string> m;
        for (const auto& e : fs::recursive_directory_iterator(path("")))
            if (std::error_code ec; e.is_regular_file(ec)) m[e.path().string()] = readFile(e.path().string());
        return m;
    }
    static bool temporary(const std::string& p)
    {
        const std::string name = fs::path(p).filename().string();
        return name.starts_with(".kv") && name.ends_with(".tmp");
    }
};

// A one-write command that is a click on a control of a window opened first.
CommandRow clickIn(const char* name, void (EveryWrite::*open)(), EveryWrite::Slot window, const char* control)
{
    return {name, 1, 1, [open](EveryWrite& t) { (t.*open)(); },
            [window, control](EveryWrite& t) { t.clickOn(t.window(window), control); }};
}

const std::vector<CommandRow>& commands()
{
    using R = records::WindowRegistry;
    static const std::vector<CommandRow> rows = {
        // ---- the main window
        {"calculate", 1, 1, {}, [](EveryWrite& t) { t.clickYes("BUTTON1"); }},
        {"save as",
         10,
         3,
         {},
         [](EveryWrite& t) {
             platform::dialogScript().files.push_back(t.path("DATA_F/new.CSV"));
             t.clickMain("BUTTON3");
         }},
        {"decimals", 3, 3, {}, [](EveryWrite& t) { t.clickMain("RADIO4"); }},
        {"spearman option", 1, 1, {}, [](EveryWrite& t) { t.clickMain("CHECK2"); }},
        {"new keyboard entry", 2, 2, {}, [](EveryWrite& t) { t.clickYes("BUTTON11"); }},
        {"export", 1, 1, {}, [](EveryWrite& t) { t.clickYes("BUTTON28"); }},
        {"open",
         7,
         0,
         {},
         [](EveryWrite& t) {
             platform::dialogScript().answers = {platform::Answer::Yes, platform::Answer::Yes, platform::Answer::Yes};
             t.openFile(t.other());
         }},
        {"open, saving the changed data first", 16, 2, [](EveryWrite& t) { t.s.app.CHANGE_COUNT = 1; },
         [](EveryWrite& t) {
             platform::dialogScript().answers = {platform::Answer::Yes};
             t.openFile(t.other());
         },
         9},
        {"open, the changed data not saved", 8, 0,
         [](EveryWrite& t) {
             t.s.app.CHANGE_COUNT = 1;
             t.writeFile(t.csv(), "1,1\r\n");  // the restore gives the opened bytes back
         },
         [](EveryWrite& t) {
             platform::dialogScript().answers = {platform::Answer::No, platform::Answer::Yes, platform::Answer::Yes,
                                                 platform::Answer::Yes};
             t.openFile(t.other());
         }},
        {"paste",
         7,
         0,
         {},
         [](EveryWrite& t) {
             platform::setClipboardText("1\t2\r\n3\t4\r\n5\t7\r\n");
             platform::dialogScript().answers = {platform::Answer::Yes, platform::Answer::Yes};
             t.clickMain("BUTTON12");
         },
         1},
        {"results sheet print",
         1,
         1,
         {},
         [](EveryWrite& t) {
             platform::dialogScript().answers = {platform::Answer::Yes};
             t.printTo("sheet.pdf");
             t.clickMain("BUTTON52");
         }},
        {"pair listing print",
         1,
         1,
         {},
         [](EveryWrite& t) {
             t.printTo("listing.pdf");
             t.clickMain("BUTTON5");
         }},
        {"help print", 1, 1, [](EveryWrite& t) { t.clickMain("BUTTON16"); },
         [](EveryWrite& t) {
             t.printTo("help.pdf");
             t.s.windows.FORM9_OBJECT->fire("INSATU_1_ON");
             EveryWrite::settle();
         }},
        // ---- the graph window
        clickIn("graph background colour", &EveryWrite::openGraph, &R::FORM2_OBJECT, "RADIO7"),
        clickIn("graph plot colour", &EveryWrite::openGraph, &R::FORM2_OBJECT, "RADIO10"),
        clickIn("graph ellipse option", &EveryWrite::openGraph, &R::FORM2_OBJECT, "CHECK18"),
        clickIn("graph update", &EveryWrite::openGraph, &R::FORM2_OBJECT, "BUTTON9"),
        clickIn("graph return", &EveryWrite::openGraph, &R::FORM2_OBJECT, "BUTTON7"),
        {"graph page print", 1, 1, [](EveryWrite& t) { t.openPreview(); },
         [](EveryWrite& t) {
             t.printTo("page1.pdf");
             t.clickOn(t.preview12(), "BUTTON54");
         }},
        {"title window close", 1, 1,
         [](EveryWrite& t) {
             t.openPreview();
             t.clickOn(t.preview12(), "BUTTON60");
         },
         [](EveryWrite& t) {
             t.s.windows.FORM13_OBJECT->close();
             EveryWrite::settle();
         }},
        clickIn("graph precision option", &EveryWrite::openGraph, &R::FORM2_OBJECT, "CHECK1"),
        {"graph reduced save", 2, 2,
         [](EveryWrite& t) {
             t.openGraph();
             t.clickOn(t.graph(), "CHECK1");
         },
         [](EveryWrite& t) { t.rejectAndSave(t.graph(), "BUTTON26", "abc_JK.CSV"); }},
        // ---- the evaluation window and its accuracy windows
        clickIn("evaluation accuracy option", &EveryWrite::openEval, &R::FORM3_OBJECT, "CHECK3"),
        clickIn("evaluation update", &EveryWrite::openEval, &R::FORM3_OBJECT, "BUTTON23"),
        clickIn("evaluation return", &EveryWrite::openEval, &R::FORM3_OBJECT, "BUTTON21"),
        {"evaluation reduced save", 2, 2, [](EveryWrite& t) { t.openAccuracy(); },
         [](EveryWrite& t) { t.rejectAndSave(t.eval(), "BUTTON27", "abc_JB.CSV"); }},
        {"evaluation page print", 1, 1,
         [](EveryWrite& t) {
             t.openEval();
             t.clickOn(t.eval(), "BUTTON22");
         },
         [](EveryWrite& t) {
             t.printTo("page9.pdf");
             t.clickOn(t.window(&R::FORM14_OBJECT), "BUTTON68");
         }},
        {"regression accuracy return", 1, 1, [](EveryWrite& t) { t.openLevelWindow("BUTTON72"); },
         [](EveryWrite& t) { t.clickOn(t.window(&R::FORM7_OBJECT), "BUTTON34"); }},
        {"regression accuracy criterion", 1, 1, [](EveryWrite& t) { t.openLevelWindow("BUTTON72"); },
         [](EveryWrite& t) { t.clickOn(t.window(&R::FORM7_OBJECT), "RADIO45"); }},
        {"relation accuracy return", 1, 1, [](EveryWrite& t) { t.openLevelWindow("BUTTON36"); },
         [](EveryWrite& t) { t.clickOn(t.window(&R::FORM8_OBJECT), "BUTTON37"); }},
        {"relation accuracy criterion", 1, 1, [](EveryWrite& t) { t.openLevelWindow("BUTTON36"); },
         [](EveryWrite& t) { t.clickOn(t.window(&R::FORM8_OBJECT), "RADIO43"); }},
    };
    return rows;
}

class EachWrite : public EveryWrite, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(EachWrite, FailsAloneAndIsTold)
{
    const CommandRow& c = commands()[std::size_t(GetParam().first)];
    const int nth = GetParam().second;
    if (c.prepare) c.prepare(*this);
    harness.restartDialogs();
    const DataState before = state();
    std::vector<std::pair<QPointer<platform::FormWindow>, bool>> enabledBefore;
    const records::WindowRegistry& r = s.windows;
    for (platform::FormWindow* f : {static_cast<platform::FormWindow*>(w.get()), r.FORM2_OBJECT.data(),
                                    r.FORM3_OBJECT.data(), r.FORM7_OBJECT.data(), r.FORM8_OBJECT.data(),
                                    r.FORM9_OBJECT.data(), r.FORM12_OBJECT.data(), r.FORM14_OBJECT.data()})
        if (f) enabledBefore.push_back({f, f->windowEnabled()});

    if (nth == 0) {
        // The census: without a fault the command makes exactly its writes.
        harness.clearFaults();
        c.run(*this);
        EXPECT_EQ(files::fault::replacements(), c.writes) << c.name;
        EXPECT_FALSE(message("FILE ERROR")) << c.name;
        return;
    }
    harness.failNth(Step::Write, nth);
    c.run(*this);
    const fs::path failed = files::fault::lastFailed();
    const std::optional<std::string> failedBytes = files::fault::lastFailedBytes();
    harness.clearFaults();
    SCOPED_TRACE(std::string(c.name) + ", write " + std::to_string(nth) + ": " + failed.string());

    ASSERT_FALSE(failed.empty()) << "the write was never made";
    const platform::ShownBox* box = message("FILE ERROR");
    ASSERT_TRUE(box) << "no box";
    EXPECT_NE(box->text.find(failed.string()), std::string::npos) << box->text;
    EXPECT_FALSE(message("エラー"));
    EXPECT_FALSE(shell::programEnded());

    // The file keeps the bytes it had when its write began (an earlier write
    // of the same command may have given them).
    if (nth > c.supersededUpTo) {
        if (failedBytes) {
            EXPECT_EQ(readFile(failed.string()), *failedBytes);
        } else {
            EXPECT_FALSE(fs::exists(failed));
        }
    }
    for (const auto& [p, bytes] : files()) EXPECT_FALSE(temporary(p)) << p;
    if (nth <= c.endsUpTo) {
        EXPECT_TRUE(state().keeps(before));
    }
    // Every window that took input before the command takes it again.
    for (const auto& [f, enabled] : enabledBefore)
        if (f && enabled && f->isVisible()) {
            EXPECT_TRUE(f->windowEnabled()) << f->objectName().toStdString();
        }
}

std::vector<std::pair<int, int>> everyWrite()
{
    std::vector<std::pair<int, int>> cases;
    for (int c = 0; c < int(commands().size()); ++c)
        for (int k = 0; k <= commands()[std::size_t(c)].writes; ++k) cases.push_back({c, k});
    return cases;
}

std::string caseName(const ::testing::TestParamInfo<std::pair<int, int>>& info)
{
    std::string n = commands()[std::size_t(info.param.first)].name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n + (info.param.second == 0 ? "_census" : "_write" + std::to_string(info.param.second));
}

INSTANTIATE_TEST_SUITE_P(Commands, EachWrite, ::testing::ValuesIn(everyWrite()), caseName);

// Enter in a box whose every write fails is told once, and the box is left
// with its text, the focus and the caret at its end: the keys that follow go
// after the text, never in front of the value nor to another control.
TEST_F(EveryWrite, TheKeysAfterAFailedEnterGoAtTheEndOfTheBox)
{
    using R = records::WindowRegistry;
    struct Box {
        Slot window;  // none: the main window
        const char* box;
    };
    const Box boxes[] = {
        {nullptr, "EDIT6"},  {nullptr, "EDIT11"},        // the titles
        {nullptr, "EDIT34"},                             // lambda
        {nullptr, "EDIT8"},  {nullptr, "EDIT7"},         // X minimum and interval
        {nullptr, "EDIT13"}, {nullptr, "EDIT12"},        // Y minimum and interval
        {&R::FORM2_OBJECT, "EDIT20"}, {&R::FORM2_OBJECT, "EDIT18"},
        {&R::FORM2_OBJECT, "EDIT19"}, {&R::FORM2_OBJECT, "EDIT22"},
        {&R::FORM3_OBJECT, "EDIT28"}, {&R::FORM3_OBJECT, "EDIT29"}, {&R::FORM3_OBJECT, "EDIT30"},
        {&R::FORM3_OBJECT, "EDIT31"}, {&R::FORM3_OBJECT, "EDIT32"}, {&R::FORM3_OBJECT, "EDIT33"},
    };
    const auto told = [] {
        size_t n = 0;
        for (const platform::ShownBox& b : platform::dialogScript().shown) n += b.title == "FILE ERROR";
        return n;
    };
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.box);
        if (b.window == &R::FORM2_OBJECT && !s.windows.FORM2_OBJECT) openGraph();
        if (b.window == &R::FORM3_OBJECT && !s.windows.FORM3_OBJECT) {
            platform::dialogScript().answers = {platform::Answer::Yes};
            clickOn(graph(), "BUTTON20");
            eval();
        }
        platform::FormWindow& f = b.window ? window(b.window) : *w;
        // The focus moves only in the active window.
        ASSERT_TRUE(f.isVisible());
        f.activateWindow();
        QApplication::setActiveWindow(&f);
        settle();
        platform::dialogScript().answers.clear();
        harness.restartDialogs();
        harness.failEvery(Step::Create);
        f.control(b.box).setFocus();
        settle();
        f.control(b.box).caretToEnd();
        type(f, b.box, "2");  // a title box writes at every key: that is no Enter
        const size_t toldBefore = told();
        type(f, b.box, "\n");
        EXPECT_EQ(told() - toldBefore, 1u);
        const std::string after = f.control(b.box).text();
        EXPECT_EQ(QApplication::focusWidget(), f.control(b.box).widget());
        EXPECT_TRUE(typeAtFocus("345"));
        EXPECT_EQ(f.control(b.box).text(), after + "345");
        harness.clearFaults();
        f.control(b.box).setText(after);
    }
}

// A page printed without a printer goes to a PDF the user names: whatever the
// name, the open data file, every data file and every file that is not a PDF
// keep their bytes (links followed to their end, dangling or not), the saved
// file is a .pdf, the program alone asks before one is replaced, and a
// refused name brings the save dialog back where the user was, with that name.
TEST_F(EveryWrite, APrintSavedAsAPdfNeverReplacesADataFile)
{
    writeFile(path("DATA_F/notes.txt"), "notes");
    writeFile(path("DATA_F/old.txt.pdf"), "earlier pdf");
    writeFile(path("DATA_F/abc.hdi"), "titles");  // another data set's titles, in lower case
    fs::create_symlink(csv(), path("DATA_F/link.pdf"));
    // Another editor's link to the folder setting the open wrote.
    fs::create_symlink("../SYS_F/F_BASYO", path("DATA_F/p.pdf"));
    fs::create_symlink("NEW.CSV", path("DATA_F/new.pdf"));  // to a data file not yet there
    std::vector<std::string> links = {"DATA_F/link.pdf", "DATA_F/p.pdf", "DATA_F/new.pdf", "DATA_F/loop.pdf",
                                      "DATA_F/loop2.pdf"};
    // Links that never end: a loop, and a chain longer than the system
    // follows to that setting.
    fs::create_symlink("loop2.pdf", path("DATA_F/loop.pdf"));
    fs::create_symlink("loop.pdf", path("DATA_F/loop2.pdf"));
    for (int i = 0; i <= 45; ++i) {
        links.push_back("DATA_F/a" + std::to_string(i) + ".pdf");
        fs::create_symlink(i == 45 ? "../SYS_F/F_BASYO" : "a" + std::to_string(i + 1) + ".pdf", path(links.back()));
    }
    openPreview();
    const std::map<std::string, std::string> before = files();
    // The files whose bytes are not what they were, or that came or went.
    const auto changed = [&](const std::map<std::string, std::string>& now) {
        std::vector<std::string> names;
        for (const auto& [p, bytes] : now)
            if (!before.count(p) || before.at(p) != bytes) names.push_back(p);
        for (const auto& [p, bytes] : before)
            if (!now.count(p)) names.push_back(p);
        return names;
    };
    // Puts the files back as they were, so that a row that failed leaves the
    // next one its own start (links stay links).
    const auto restore = [&] {
        for (const auto& [p, bytes] : files())
            if (!before.count(p) && !fs::is_symlink(p)) fs::remove(p);
        for (const auto& [p, bytes] : before)
            if (readFile(p) != bytes) writeFile(p, bytes);
    };

    const std::string onData = " はデータのファイルです。PDF ファイルで上書きできません。  ";
    const std::string notPdf = " は PDF ファイルではありません。PDF ファイルで上書きできません。  ";
    const std::string noEnd = " はリンクがどのファイルにも行き着きません。  ";
    struct Case {
        const char* typed;
        std::vector<platform::Answer> answers;  // to the program's replace questions
        std::string refusal;                    // the refusal box's first line, if any
        const char* written;                    // the PDF the print wrote, if any
        int dialogs;                            // save dialogs shown
        const char* asked = nullptr;            // the file the replace question names
    };
    using A = platform::Answer;
    const std::vector<Case> cases = {
        {"DATA_F/abc.CSV", {}, "abc.CSV" + onData, nullptr, 2},      // the open data file
        {"DATA_F/other.CSV", {}, "other.CSV" + onData, nullptr, 2},  // another data set
        {"DATA_F/abc.hdi", {}, "abc.hdi" + onData, nullptr, 2},
        {"DATA_F/link.pdf", {}, "link.pdf" + onData, nullptr, 2},  // a link to the data file
        {"DATA_F/p.pdf", {}, "p.pdf" + notPdf, nullptr, 2},        // a link to a setting
        {"DATA_F/new.pdf", {}, "new.pdf" + onData, nullptr, 2},    // a dangling link to a .CSV
        {"DATA_F/loop.pdf", {}, "loop.pdf" + noEnd, nullptr, 2},  // links that never end
        {"DATA_F/a0.pdf", {}, "a0.pdf" + noEnd, nullptr, 2},
        // The dialog does not ask about notes.txt, which stays: notes.txt.pdf is written.
        {"DATA_F/notes.txt", {}, "", "DATA_F/notes.txt.pdf", 1},
        {"DATA_F/fresh.CSV", {}, "", "DATA_F/fresh.CSV.pdf", 1},
        {"DATA_F/Mine.PDF", {}, "", "DATA_F/Mine.PDF", 1},
        // The file the ".pdf" leads to is asked about, once.
        {"DATA_F/old.txt", {A::No}, "", nullptr, 2, "old.txt.pdf"},
        {"DATA_F/old.txt", {A::Yes}, "", "DATA_F/old.txt.pdf", 1, "old.txt.pdf"},
        {"DATA_F/old.txt.pdf", {A::No}, "", nullptr, 2, "old.txt.pdf"},
        {"DATA_F/old.txt.pdf", {A::Yes}, "", "DATA_F/old.txt.pdf", 1, "old.txt.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        harness.restartDialogs();
        platform::dialogScript().files.push_back(path(c.typed));  // the next dialog is cancelled
        for (A a : c.answers) platform::dialogScript().answers.push_back(a);
        clickOn(preview12(), "BUTTON54");

        std::vector<const platform::ShownBox*> dialogs, questions;
        for (const platform::ShownBox& b : platform::dialogScript().shown) {
            if (b.kind == "save") dialogs.push_back(&b);
            if (b.kind == "message" && b.title == "ファイルの保存") questions.push_back(&b);
        }
        EXPECT_EQ(int(dialogs.size()), c.dialogs);
        for (const platform::ShownBox* d : dialogs) {
            EXPECT_EQ(d->title, platform::NO_PRINTER_TITLE);
            EXPECT_FALSE(d->dialogAsksReplace);
        }
        if (dialogs.size() == 2) {
            // Back where the user was, with what they typed.
            EXPECT_EQ(dialogs[1]->folder, fs::path(path(c.typed)).parent_path().string());
            EXPECT_EQ(dialogs[1]->name, fs::path(c.typed).filename().string());
        }
        const platform::ShownBox* refusal = message("BAD FILE NAME");
        EXPECT_EQ(refusal ? refusal->text : std::string(),
                  c.refusal.empty() ? std::string() : c.refusal + "\r\nファイル名を変更して再度保存して下さい。  ");
        EXPECT_EQ(questions.size(), c.answers.size());
        if (c.asked && !questions.empty()) {
            EXPECT_EQ(questions[0]->text,
                      std::string(c.asked) + " は既に存在します。\r\n上書きしてもよろしいですか？");
        }

        std::map<std::string, std::string> after = files();
        if (c.written) {
            const std::string pdf = path(c.written);
            EXPECT_TRUE(after[pdf].starts_with("%PDF-"));
            if (before.count(pdf)) after[pdf] = before.at(pdf);
            else after.erase(pdf);
        }
        EXPECT_EQ(changed(after), std::vector<std::string>{});
        for (const std::string& l : links) EXPECT_TRUE(fs::is_symlink(path(l))) << l;
        restore();
    }
    EXPECT_EQ(s.data.DATA_FILE_PATH, csv());
}

// The file is checked again when the PDF is written: one that became a link
// to the data file, or a link that never ends, while the replace question
// waited keeps every file as it is, and the user is told.
TEST_F(EveryWrite, APdfTargetThatBecameALinkToTheDataFileIsRefusedWhenWritten)
{
    writeFile(path("DATA_F/old.pdf"), "earlier pdf");
    openPreview();
    const std::string data = readFile(csv());
    struct Case {
        const char* becomes;  // where old.pdf then leads
        std::string refusal;  // the refusal box's first line
    };
    const Case cases[] = {
        {"abc.CSV", "old.pdf はデータのファイルです。PDF ファイルで上書きできません。  "},
        {"old2.pdf", "old.pdf はリンクがどのファイルにも行き着きません。  "},  // and back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.becomes);
        harness.restartDialogs();
        harness.whileBoxShown([&](const platform::ShownBox& b) {
            if (b.title != "ファイルの保存") return;
            fs::remove(path("DATA_F/old.pdf"));
            fs::create_symlink(c.becomes, path("DATA_F/old.pdf"));
            fs::create_symlink("old.pdf", path("DATA_F/old2.pdf"));
        });
        platform::dialogScript().files.push_back(path("DATA_F/old.pdf"));
        platform::dialogScript().answers.push_back(platform::Answer::Yes);
        clickOn(preview12(), "BUTTON54");

        EXPECT_EQ(readFile(csv()), data);
        EXPECT_TRUE(fs::is_symlink(path("DATA_F/old.pdf")));
        EXPECT_TRUE(fs::is_symlink(path("DATA_F/old2.pdf")));
        for (const auto& [p, bytes] : files()) EXPECT_FALSE(bytes.starts_with("%PDF-")) << p;
        const platform::ShownBox* refusal = message("BAD FILE NAME");
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->text, c.refusal + "\r\nファイル名を変更して再度保存して下さい。  ");
        EXPECT_FALSE(message("FILE ERROR"));
        fs::remove(path("DATA_F/old.pdf"));
        fs::remove(path("DATA_F/old2.pdf"));
        writeFile(path("DATA_F/old.pdf"), "earlier pdf");
    }
}

}  // namespace
