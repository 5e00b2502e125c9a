// EXPORT TO EXCEL: the rows of the data list under the two axis titles, in a
// new file of EXPORT_F that the desktop opens with its spreadsheet program.
#include "windows/main/filecmd/file_commands.h"
#include "windows/main/filecmd/file_support.h"
#include "present/file_texts.h"
#include "windows/main/form/main_form.h"
#include "windows/main/params/scale_check.h"
#include "core/files/export_file.h"
#include "core/numeric/text.h"
#include "platform/busy_pointer.h"
#include "platform/dialogs.h"
#include "platform/form_window.h"
#include "platform/system.h"

#include <QApplication>
#include <QDateTime>
#include <QPointer>

namespace windows::main::filecmd {

using records::Session;
using windows::main::form::MainForm;
using windows::main::params::MAIN_SCALE_CHECK;
using windows::main::params::ScaleCheck;

namespace {

files::ExportStamp stampOf(const QDateTime& t)
{
    const QDate d = t.date();
    const QTime h = t.time();
    return {d.year(), d.month(), d.day(), h.hour(), h.minute(), h.second()};
}

void fileAlreadyOpen(MainForm& m)
{
    platform::msgBox(&m, std::string(present::filetext::EXCEL_OPEN_1) + "\r\n" + present::filetext::EXCEL_OPEN_2,
                     present::filetext::FILE_ALREADY_OPEN, platform::Buttons::OK, platform::Icon::Information);
}

// Another of the program's windows shown over the main window (graph, help,
// evaluation, preview): the active one, else the newest; null when the main
// window is the one shown.
QWidget* ownWindowInFront(const MainForm& m)
{
    QWidget* inFront = nullptr;
    for (platform::FormWindow* w : platform::FormWindow::allWindows()) {
        if (w == &m || w->windowType() != Qt::Window || !w->isVisible() || w->isMinimized()) continue;
        if (w == QApplication::activeWindow()) return w;
        inFront = w;
    }
    return inFront;
}

}  // namespace

void BUTTON28_ON(MainForm& m)
{
    Session& s = m.s;
    windows::main::filecmd::unloadWindow(m.s.windows.FORM11_OBJECT);
    MAIN_SCALE_CHECK(m, ScaleCheck::SkipRewriteIfNoDivision);

    // The titles in force go into the exported file, as into the saved one:
    // a title left in its box with a character the file cannot hold was
    // told at the gate, and the export goes on with the title the keys
    // before that character stored.
    const std::string xTitle = windows::main::filecmd::titleText(m, "EDIT6");
    const std::string yTitle = windows::main::filecmd::titleText(m, "EDIT11");
    const int n = m.control("LIST1").count();

    if (windows::main::filecmd::refuseWithoutPairs(m)) return;
    if (platform::msgBox(&m, std::string(present::filetext::EXPORT_Q1) + "\r\n\r\n" + present::filetext::EXPORT_Q2,
                         present::filetext::EXPORT_TITLE, platform::Buttons::YesNo,
                         platform::Icon::Question) != platform::Answer::Yes)
        return;

    platform::BusyPointer busy(m);
    std::vector<files::PairText> rows;
    rows.reserve(static_cast<size_t>(n));
    auto textAt = [](const std::vector<std::string>& v, int i) {
        return static_cast<size_t>(i) < v.size() ? numeric::trim(v[static_cast<size_t>(i)]) : std::string();
    };
    for (int i = 1; i <= n; ++i) rows.push_back({textAt(s.data.X_TEXT, i), textAt(s.data.Y_TEXT, i)});

    const files::WriteResult r =
        files::writeExportFile(s.exportFolder(), stampOf(platform::now()), xTitle, yTitle, rows);
    if (!r) {
        // Only a file in use is told as the spreadsheet holding it; a full
        // disk or a folder that refuses the file is told as it is.
        if (r.error == std::errc::text_file_busy || r.error == std::errc::device_or_resource_busy) {
            busy.release();
            fileAlreadyOpen(m);
        } else windows::main::filecmd::reportWriteFailure(m, r);
        return;
    }
    // Handed over as one argument, never through a shell, so no name can run
    // a command. The command ends here: when the desktop later says that no
    // program took the file, the file stays in the export folder, named, over
    // the window the user is in by then. The main window minimised for the
    // spreadsheet comes back only when no other window of the program is up:
    // taking the minimised state off a hidden window would map it, unpainted,
    // over the graph window, and raising it would cover the help.
    QPointer<MainForm> owner(&m);
    platform::openWithDefaultApp(r.path.string(), [owner](const std::string& handed) {
        if (!owner) return;
        QWidget* over = ownWindowInFront(*owner);
        if (!over && owner->isVisible()) {
            if (owner->isMinimized()) owner->setWindowState(owner->windowState() & ~Qt::WindowMinimized);
            owner->raise();
            owner->activateWindow();
        }
        platform::msgBox(over ? over : owner.data(), "ファイルを開けませんでした。\r\n" + handed,
                         present::filetext::EXPORT_TITLE, platform::Buttons::OK, platform::Icon::Information);
    });
    m.showMinimized();
}

}  // namespace windows::main::filecmd
