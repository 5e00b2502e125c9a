// The start of the main window: controls, option files, the settings side
// file of the unnamed data set, then the start-up checks.
#include <QCoreApplication>
#include <QWidget>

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

namespace shell {

using platform::programFolder;
using platform::programFolderX86;

using records::Session;
using records::optionFlag;
using windows::main::form::LOCK_MAIN_BOXES;
using windows::main::form::MainForm;
using windows::main::form::SAKUZU;
using windows::main::form::SAKUZU_LOGO;
using windows::main::form::decimalsButton;
using windows::main::form::kMaxDecimals;
using windows::main::form::showDecimals;
using windows::main::params::readDecimalsChoice;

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

using platform::Caption;

// The buttons in the order the start sets them up.
const Caption kButtons[] = {
    {"BUTTON1", present::plot::kMinchoFace, 20, "計   算"},
    {"BUTTON2", present::plot::kMinchoFace, 16, "OPEN"},
    {"BUTTON3", present::plot::kMinchoFace, 16, "SAVE"},
    {"BUTTON4", present::plot::kMinchoFace, 22, "GRAPH"},
    {"BUTTON5", present::plot::kMinchoFace, 16, "データの印刷"},
    {"BUTTON52", present::plot::kMinchoFace, 16, "計算結果の印刷"},
    {"BUTTON11", present::plot::kMinchoFace, 16, "データ入力・新規"},
    {"BUTTON15", present::plot::kMinchoFace, 16, "選択解除"},
    {"BUTTON12", present::plot::kMinchoFace, 16, "data of two dimension"},
    {"BUTTON13", present::plot::kMinchoFace, 16, "X-axis"},
    {"BUTTON14", present::plot::kMinchoFace, 16, "Y-axis"},
    {"BUTTON16", present::plot::kMinchoFace, 16, "？"},
    {"BUTTON28", present::plot::kMinchoFace, 18, "EXPORT TO EXCEL"},
    {"BUTTON31", present::plot::kMinchoFace, 12, "予測値の計算"},
    {"BUTTON6", present::plot::kMinchoFace, 16, "更　新"},
    {"BUTTON45", present::plot::kMinchoFace, 18, "？"},
};

const Caption kEdits[] = {
    {"EDIT1", present::plot::kGothicFace, 20, nullptr},   {"EDIT2", present::plot::kGothicFace, 20, nullptr},
    {"EDIT3", present::plot::kGothicFace, 20, "  No."},   {"EDIT4", present::plot::kGothicFace, 12, nullptr},
    {"EDIT5", present::plot::kGothicFace, 18, "  No."},   {"EDIT6", present::plot::kGothicFace, 18, nullptr},
    {"EDIT7", present::plot::kGothicFace, 18, nullptr},   {"EDIT8", present::plot::kGothicFace, 18, nullptr},
    {"EDIT10", present::plot::kGothicFace, 18, nullptr},  {"EDIT11", present::plot::kGothicFace, 18, nullptr},
    {"EDIT12", present::plot::kGothicFace, 18, nullptr},  {"EDIT13", present::plot::kGothicFace, 18, nullptr},
    {"EDIT15", present::plot::kGothicFace, 18, nullptr},  {"EDIT9", present::plot::kGothicFace, 18, "X-axis"},
    {"EDIT14", present::plot::kGothicFace, 18, "Y-axis"},
};

const Caption kChecks[] = {
    {"CHECK2", present::plot::kGothicFace, 12,
     "spearman順位相関係数を計算しない（件数が大量の場合計算に時間を要します）"},
    {"CHECK4", present::plot::kMinchoFace, 12, "一組ずつ(交互に)入力"},
    {"CHECK5", present::plot::kMinchoFace, 12, "X,Y 毎に入力"},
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
    {8,
     641,
     286,
     688,
     15,
     644,
     {"上記のリストをクリックによって訂正、ダ", "ブルクリックで削除。既存のデータがある",
      "場合は、データの追加も可能です。"}},
};

void paintNotes(platform::Canvas& c)
{
    for (const EtchedNote& n : kNotes) {
        present::plot::sunkenBox(c, n.x1, n.y1, n.x2, n.y2);
        c.setFont(QString::fromUtf8(present::plot::kMinchoFace), 14);
        for (int i = 0; i < 3; ++i)
            present::plot::etchedText(c, n.x, n.y + 14 * i, QString::fromUtf8(n.lines[i]),
                                      present::plot::palette::gray());
    }
}

// ---- start-up checks ----

std::unique_ptr<platform::InstanceLock> g_instance;
std::string g_instanceName;

void runtimeLibraryCheck(MainForm& m)
{
    if (missingRuntimeFiles(platform::systemFolder(), platform::runtimeLibraryFiles()) == 0) return;
    platform::msgBox(&m,
                     std::string("本プログラムを良好に稼動するためにシステムの初期設定を") + CRLF + "行います。" +
                         CRLF + "(この操作は１度実施すれば次回から必要ありません) ",
                     "システムの初期設定", platform::Buttons::OK, platform::Icon::Information);
    step([&] { m.setTopMost(false); });
    step([&] { m.setWindowEnabled(false); });
    platform::pause(50);
    step([&] {
        platform::clearClipboard();
        platform::setClipboardText(SETUP_CLIPBOARD_TEXT);
    });
    // Its outcome is not looked at; a set-up program that cannot be started
    // is passed over.
    step([&] { platform::runProgramAndWait((fs::path(helperProgramDir()) / SETUP_PROGRAM).string()); });
    platform::pause(50);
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
    // The version text is the program's own (osVersionField): no overflow.
    if (numeric::val(m.s.app.OS_VERSION_TEXT) < 6) return true;
    const InstallVerdict v =
        installFolderVerdict(m.s.app.CURRENT_FOLDER, platform::programFolder(), platform::programFolderX86());
    if (v == InstallVerdict::Ok) return true;
    const char* text = kWrongInstall[v == InstallVerdict::WrongUnderProgramFolder ? 0 : 1];
    platform::msgBox(&m, text, "BAD INSTALL!", platform::Buttons::OK, platform::Icon::Information);
    platform::msgBox(&m, "プログラムを終了します。   ", "END!", platform::Buttons::OK, platform::Icon::Information);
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
        g_instance = std::make_unique<platform::InstanceLock>(name);
        g_instanceName = name;
    }
    if (g_instance->acquired()) return;
    platform::pause(10);
    platform::msgBox(&m, "既に同じアプリケ－ションが起動されています。", "PREVINSTANCE !", platform::Buttons::OK,
                     platform::Icon::Information);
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
    const std::string t = upperAscii(numeric::trim(currentFolder));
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
        // Entry goes by column only above 0 (a negative value included), so
        // the boxes say the same.
        const bool alternate = !(s.app.INPUT_MODE > 0);
        m.control("CHECK4").setChecked(alternate);
        platform::setControlFont(m.control("CHECK4"), present::plot::kMinchoFace, 12, alternate);
        m.control("CHECK5").setChecked(!alternate);
        platform::setControlFont(m.control("CHECK5"), present::plot::kMinchoFace, 12, !alternate);
    });
    step([&] {
        s.app.SKIP_SPEARMAN = optionFlag(s.option(files::SKIP_SPEARMAN_OPTION));
        m.control("CHECK2").setChecked(s.app.SKIP_SPEARMAN > 0);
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
            s.graphWindow.PRECISION_LIMIT = files::storedPrecisionLimit(r.fields);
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
            platform::Control& r = m.control(decimalsButton(d));
            platform::setControlFont(r, present::plot::kGothicFace, 16);
            r.setText(std::to_string(d));
        });
    step([&] {
        platform::Control& combo = m.control("COMBO1");
        platform::setControlFont(combo, present::plot::kGothicFace, 16);
        combo.setItems({" 4", " 5", " 6", " 7", " 8", " 9", "10"});
        combo.setIndex(-1);
    });

    // Decimal places: halves to the even neighbour; a stored value outside
    // 0..4 (or none) gives the default, as the decimals buttons read it.
    step([&] { s.data.DECIMAL_PLACES_SETTING = readDecimalsChoice(s); });
    step([&] { showDecimals(m, s.data.DECIMAL_PLACES_SETTING); });
}

}  // namespace

void MAINFORM_START(MainForm& m)
{
    Session& s = m.s;
    // Printouts saved as PDF (no printer) are proposed beside the exports
    // until the user picks another folder.
    if (platform::PrinterJob::pdfFolder().empty()) platform::PrinterJob::setPdfFolder(s.exportFolder());
    step([&] { SAKUZU(m); });

    s.data.KEYED_ENTRY_COUNT = 0;
    s.settings.clearEntries();

    step([&] { paintNotes(m.canvas()); });
    platform::setCaptions(m, kChecks);

    startOptions(m);

    step([&] { present::plot::drawLambdaCaption(m.canvas()); });
    step([&] {
        platform::setControlFont(m.control("EDIT34"), present::plot::kMinchoFace, 16);
        m.setText("EDIT34", "1.00");
    });

    readStartSettings(m);

    platform::setCaptions(m, kEdits);
    step([&] {
        platform::setControlFont(m.control("LIST1"), present::plot::kGothicFace, 16);
        m.control("LIST1").widget()->resize(280, 388);
    });
    platform::setCaptions(m, kButtons);
    step([&] { m.control("BUTTON4").setEnabled(false); });
    step([&] { m.control("BUTTON6").setEnabled(false); });
    setUpChoices(m);

    step([&] { SAKUZU_LOGO(m); });
    step([&] {
        platform::Canvas& c = m.canvas();
        c.setFont(QString::fromUtf8(present::plot::kMinchoFace), 38, false, false);
        c.setTextColour(present::plot::rgb::black());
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

}  // namespace shell
