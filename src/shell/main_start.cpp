// The start of the main window: controls, option files, the settings side
// file of the unnamed data set, then the start-up checks.
#include <QCoreApplication>
#include <QWidget>

#include <cmath>
#include <filesystem>
#include <memory>

#include "shell/main_start.h"

#include "windows/main/form/main_form.h"
#include "windows/main/form/decimals_buttons.h"
#include "windows/main/form/main_layout.h"
#include "present/plot/calc_text.h"
#include "shell/startup.h"
#include "core/files/fixed_record_file.h"
#include "core/files/side_files.h"
#include "windows/main/params/main_params.h"
#include "core/numeric/numeric.h"
#include "platform/captions.h"
#include "platform/dialogs.h"
#include "platform/install.h"
#include "platform/printer.h"
#include "platform/system.h"
#include "present/plot/bevel.h"
#include "present/plot/palette.h"

namespace korvel {

namespace fs = std::filesystem;

namespace {

const char* const CRLF = "\r\n";

// Every failure inside the start is passed over and the next operation runs.
template <class F>
void step(F&& f)
{
    try {
        f();
    } catch (...) {
    }
}

using plat::Caption;

// The buttons in the order the start sets them up.
const Caption kButtons[] = {
    {"BUTTON1", plot::kMinchoFace, 20, "計   算"},
    {"BUTTON2", plot::kMinchoFace, 16, "OPEN"},
    {"BUTTON3", plot::kMinchoFace, 16, "SAVE"},
    {"BUTTON4", plot::kMinchoFace, 22, "GRAPH"},
    {"BUTTON5", plot::kMinchoFace, 16, "データの印刷"},
    {"BUTTON52", plot::kMinchoFace, 16, "計算結果の印刷"},
    {"BUTTON11", plot::kMinchoFace, 16, "データ入力・新規"},
    {"BUTTON15", plot::kMinchoFace, 16, "選択解除"},
    {"BUTTON12", plot::kMinchoFace, 16, "data of two dimension"},
    {"BUTTON13", plot::kMinchoFace, 16, "X-axis"},
    {"BUTTON14", plot::kMinchoFace, 16, "Y-axis"},
    {"BUTTON16", plot::kMinchoFace, 16, "？"},
    {"BUTTON28", plot::kMinchoFace, 18, "EXPORT TO EXCEL"},
    {"BUTTON31", plot::kMinchoFace, 12, "予測値の計算"},
    {"BUTTON6", plot::kMinchoFace, 16, "更　新"},
    {"BUTTON45", plot::kMinchoFace, 18, "？"},
};

const Caption kEdits[] = {
    {"EDIT1", plot::kGothicFace, 20, nullptr},  {"EDIT2", plot::kGothicFace, 20, nullptr},  {"EDIT3", plot::kGothicFace, 20, "  No."},
    {"EDIT4", plot::kGothicFace, 12, nullptr},  {"EDIT5", plot::kGothicFace, 18, "  No."},  {"EDIT6", plot::kGothicFace, 18, nullptr},
    {"EDIT7", plot::kGothicFace, 18, nullptr},  {"EDIT8", plot::kGothicFace, 18, nullptr},  {"EDIT10", plot::kGothicFace, 18, nullptr},
    {"EDIT11", plot::kGothicFace, 18, nullptr}, {"EDIT12", plot::kGothicFace, 18, nullptr}, {"EDIT13", plot::kGothicFace, 18, nullptr},
    {"EDIT15", plot::kGothicFace, 18, nullptr}, {"EDIT9", plot::kGothicFace, 18, "X-axis"}, {"EDIT14", plot::kGothicFace, 18, "Y-axis"},
};

const Caption kChecks[] = {
    {"CHECK2", plot::kGothicFace, 12, "spearman順位相関係数を計算しない（件数が大量の場合計算に時間を要します）"},
    {"CHECK4", plot::kMinchoFace, 12, "一組ずつ(交互に)入力"},
    {"CHECK5", plot::kMinchoFace, 12, "X,Y 毎に入力"},
};


// Etched texts in sunken boxes beside the paste buttons and under the list.
struct EtchedNote {
    double x1, y1, x2, y2;  // the box
    double x, y;            // first line
    const char* lines[3];
};
const EtchedNote kNotes[] = {
    {8, 64, 70, 109, 12, 66, {"データの", "貼り付け", "(Paste)"}},
    // One sentence broken after a fixed number of characters.
    {8, 641, 286, 688, 15, 644,
     {"上記のリストをクリックによって訂正、ダ", "ブルクリックで削除。既存のデータがある", "場合は、データの追加も可能です。"}},
};

void paintNotes(plat::Canvas& c)
{
    for (const EtchedNote& n : kNotes) {
        plot::sunkenBox(c, n.x1, n.y1, n.x2, n.y2);
        c.setFont(QString::fromUtf8(plot::kMinchoFace), 14);
        for (int i = 0; i < 3; ++i)
            plot::etchedText(c, n.x, n.y + 14 * i, QString::fromUtf8(n.lines[i]),
                             plot::palette::gray());
    }
}

// ---- start-up checks ----

std::unique_ptr<plat::InstanceLock> g_instance;
std::string g_instanceName;

void runtimeLibraryCheck(MainForm& m)
{
    if (missingRuntimeFiles(plat::systemFolder(), plat::runtimeLibraryFiles()) == 0) return;
    plat::msgBox(&m,
                 std::string("本プログラムを良好に稼動するためにシステムの初期設定を") + CRLF + "行います。" + CRLF +
                     "(この操作は１度実施すれば次回から必要ありません) ",
                 "システムの初期設定", plat::Buttons::OK, plat::Icon::Information);
    step([&] { m.setTopMost(false); });
    step([&] { m.setWindowEnabled(false); });
    plat::pause(50);
    step([&] {
        plat::clearClipboard();
        plat::setClipboardText(SETUP_CLIPBOARD_TEXT);
    });
    // Its outcome is not looked at; a set-up program that cannot be started
    // is passed over.
    step([&] { plat::runProgramAndWait((fs::path(helperProgramDir()) / SETUP_PROGRAM).string()); });
    plat::pause(50);
    step([&] { m.setWindowEnabled(true); });
    step([&] { m.setTopMost(true); });
}

const char* const kWrongInstall[] = {
    "「Program files」内に新しいフォルダを作成せずにインストール\r\n"
    "して下さい。\r\n"
    "「Program files」内にインストールする場合は、本プログラムの\r\n"
    "カレントフォルダは､「\\Program files\\KORVEL」以外設定でき\r\n"
    "ません。\r\n"
    "本プログラムをアンインストールして、「Program files」以外の\r\n"
    "フォルダまたは、上記のように再インストールして下さい。",
    "「Program files (x86)」内に新しいフォルダを作成せずにインストール\r\n"
    "して下さい。\r\n"
    "「Program files (x86)」内にインストールする場合は、本プ\r\n"
    "ログラムのカレントフォルダは､「\\Program files (x86)\\KOR\r\n"
    "VEL」以外設定できません。\r\n"
    "本プログラムをアンインストールして、「Program files (x86\r\n"
    ")」以外のフォルダまたは、上記のように再インストールして下\r\n"
    "さい。",
};

// False when the program has been ended.
bool installFolderCheck(MainForm& m)
{
    if (num::val(m.s.app.OS_VERSION_TEXT) < 6) return true;
    const InstallVerdict v =
        installFolderVerdict(m.s.app.CURRENT_FOLDER, plat::programFolder(), plat::programFolderX86());
    if (v == InstallVerdict::Ok) return true;
    const char* text = kWrongInstall[v == InstallVerdict::WrongUnderProgramFolder ? 0 : 1];
    plat::msgBox(&m, text, "BAD INSTALL!", plat::Buttons::OK, plat::Icon::Information);
    plat::msgBox(&m, "プログラムを終了します。   ", "END!", plat::Buttons::OK, plat::Icon::Information);
    endProgram();
    return false;
}

void previousInstanceCheck(MainForm& m)
{
    const std::string& name = shellSettings().instanceName;
    if (name.empty()) return;
    // Held for the rest of the run; a second start of the window in the same
    // run (tests) finds it already held by itself.
    if (!(g_instance && g_instanceName == name && g_instance->acquired())) {
        g_instance = std::make_unique<plat::InstanceLock>(name);
        g_instanceName = name;
    }
    if (g_instance->acquired()) return;
    plat::pause(10);
    plat::msgBox(&m, "既に同じアプリケ－ションが起動されています。", "PREVINSTANCE !", plat::Buttons::OK,
                 plat::Icon::Information);
    endProgram();
}

std::string upperAscii(std::string s)
{
    for (char& ch : s)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return s;
}

// The part of a program folder that names it whatever the drive: "C:\Program
// Files" -> "\PROGRAM FILES".
std::string folderMark(const std::string& folder)
{
    std::string f = folder;
    if (f.size() >= 2 && f[1] == ':') f = f.substr(2);
    while (f.size() > 1 && (f.back() == '\\' || f.back() == '/')) f.pop_back();
    return upperAscii(f);
}

bool endsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

// ---------------------------------------------------------------- settings

ShellSettings& shellSettings()
{
    static ShellSettings s;
    return s;
}

std::string helperProgramDir()
{
    const std::string& dir = shellSettings().programDir;
    return dir.empty() ? QCoreApplication::applicationDirPath().toStdString() : dir;
}

InstallVerdict installFolderVerdict(const std::string& currentFolder, const std::string& programFolder,
                                    const std::string& programFolderX86)
{
    const std::string u = upperAscii(currentFolder);
    const std::string t = upperAscii(num::trim(currentFolder));
    auto expected = [](const std::string& mark) {
        const char sep = mark.find('\\') != std::string::npos ? '\\' : '/';
        return mark + sep + "KORVEL";
    };
    // Only the end of the path counts, so the drive is free; the x86 folder's
    // name holds the other one, so it is looked at first.
    const std::string x86 = folderMark(programFolderX86);
    if (!x86.empty() && u.find(x86) != std::string::npos)
        return endsWith(t, expected(x86)) ? InstallVerdict::Ok : InstallVerdict::WrongUnderProgramFolderX86;
    const std::string plain = folderMark(programFolder);
    if (!plain.empty() && u.find(plain) != std::string::npos)
        return endsWith(t, expected(plain)) ? InstallVerdict::Ok : InstallVerdict::WrongUnderProgramFolder;
    return InstallVerdict::Ok;
}

int missingRuntimeFiles(const std::string& folder, const std::vector<std::string>& names)
{
    int missing = 0;
    for (const std::string& n : names) {
        std::error_code ec;
        if (!fs::is_regular_file(fs::path(folder) / n, ec)) ++missing;
    }
    return missing;
}

// ---------------------------------------------------------------- start

namespace {

// The option files: the entry mode (pairs alternately, or all X values
// first; the chosen one bold) and whether Spearman's rs is skipped.
void startOptions(MainForm& m)
{
    Session& s = m.s;
    step([&] {
        s.app.INPUT_MODE = optionFlag(s.option(files::INPUT_MODE_OPTION));
        // An unreadable mode leaves the boxes as they are.
        if (std::isinf(s.app.INPUT_MODE)) return;
        const bool alternate = s.app.INPUT_MODE == 0;
        m.control("CHECK4").setChecked(alternate);
        plat::setControlFont(m.control("CHECK4"), plot::kMinchoFace, 12, alternate);
        m.control("CHECK5").setChecked(!alternate);
        plat::setControlFont(m.control("CHECK5"), plot::kMinchoFace, 12, !alternate);
    });
    step([&] {
        s.app.SKIP_SPEARMAN = optionFlag(s.option(files::SKIP_SPEARMAN_OPTION));
        if (!std::isinf(s.app.SKIP_SPEARMAN)) m.control("CHECK2").setChecked(s.app.SKIP_SPEARMAN > 0);
    });
}

// The settings side file of the unnamed data set; the last record wins.
void readStartSettings(MainForm& m)
{
    Session& s = m.s;
    step([&] {
        const files::SettingsRead r = s.store.settings(s.vscPath());
        if (r.records > 0) {
            s.settings.MAIN_DIVISIONS = r.fields[files::VscField::MAIN_DIVISIONS];
            s.graphWindow.PRECISION_LIMIT = num::trim(r.fields[files::VscField::PRECISION_LIMIT]);
        } else {
            s.graphWindow.PRECISION_LIMIT.clear();
        }
    });
}

// The decimals buttons, the divisions list and the decimals chosen.
void setUpChoices(MainForm& m)
{
    Session& s = m.s;
    for (int d = 0; d <= kMaxDecimals; ++d)
        step([&] {
            plat::Control& r = m.control(decimalsButton(d));
            plat::setControlFont(r, plot::kGothicFace, 16);
            r.setText(std::to_string(d));
        });
    step([&] {
        plat::Control& combo = m.control("COMBO1");
        plat::setControlFont(combo, plot::kGothicFace, 16);
        combo.setItems({" 4", " 5", " 6", " 7", " 8", " 9", "10"});
        combo.setIndex(-1);
    });

    // Decimal places: halves to the even neighbour; a stored value outside
    // 0..4 (or none) gives the default, as the decimals buttons read it.
    step([&] { s.data.DECIMAL_PLACES_SETTING = readDecimalsChoice(s); });
    step([&] {
        showDecimals(m, s.data.DECIMAL_PLACES_SETTING);
    });
}

}  // namespace

void MAINFORM_START(MainForm& m)
{
    Session& s = m.s;
    // Printouts saved as PDF (no printer) are proposed beside the exports
    // until the user picks another folder.
    if (plat::PrinterJob::pdfFolder().empty()) plat::PrinterJob::setPdfFolder(s.exportFolder());
    step([&] { SAKUZU(m); });

    s.data.KEYED_ENTRY_COUNT = 0;
    s.settings.clearEntries();

    step([&] { paintNotes(m.canvas()); });
    plat::setCaptions(m, kChecks);

    startOptions(m);

    step([&] { plot::drawLambdaCaption(m.canvas()); });
    step([&] {
        plat::setControlFont(m.control("EDIT34"), plot::kMinchoFace, 16);
        m.setText("EDIT34", "1.00");
    });

    readStartSettings(m);

    plat::setCaptions(m, kEdits);
    step([&] {
        plat::setControlFont(m.control("LIST1"), plot::kGothicFace, 16);
        m.control("LIST1").widget()->resize(280, 388);
    });
    plat::setCaptions(m, kButtons);
    step([&] { m.control("BUTTON4").setEnabled(false); });
    step([&] { m.control("BUTTON6").setEnabled(false); });
    setUpChoices(m);

    step([&] { SAKUZU_LOGO(m); });
    step([&] {
        plat::Canvas& c = m.canvas();
        c.setFont(QString::fromUtf8(plot::kMinchoFace), 38, false, false);
        c.setTextColour(plot::rgb::black());
    });
    step([&] { m.setText("EDIT9", "X-axis"); });
    step([&] { m.setText("EDIT14", "Y-axis"); });
    // The calculation enables them again (the two maxima stay disabled).
    step([&] { LOCK_MAIN_BOXES(m); });

    step([&] { runtimeLibraryCheck(m); });
    bool goOn = true;
    step([&] { goOn = installFolderCheck(m); });
    if (!goOn) return;
    step([&] { previousInstanceCheck(m); });
}

}  // namespace korvel
