#pragma once
// Every seam the platform keeps for tests, set to known test values for the
// life of one object and put back as they were when it goes: the screen
// size, pauses, the dialog script, the clock, the clipboard, the canvases
// that stand in for windows' surfaces, cancellation, the printer's PDF, the
// system's folders, the desktop's opener of files, the handler error reporter
// and, once asked for a fresh one, the random generator. A test that needs another
// value asks the harness, never the platform, so nothing outlives the test.
// Only the platform is needed: test programs that link nothing more use it.
#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QSize>
#include <QTemporaryDir>
#include <QTime>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas_stand_in.h"
#include "platform/dialogs.h"
#include "platform/form_window.h"
#include "platform/install.h"
#include "platform/long_work.h"
#include "platform/printer.h"
#include "platform/system.h"
#include "support/wait.h"

namespace korvel::testing {

using platform::setClock;
using platform::setPauseScale;
using platform::setProgramFolders;
using platform::setRuntimeLibraryFiles;
using platform::setSystemFolder;

class PlatformHarness {
public:
    // The values every test starts from.
    static constexpr QSize kScreenSize{1280, 1024};
    static constexpr double kPauseScale = 0;  // pauses are skipped
    static QDateTime testNow() { return QDateTime(QDate(2024, 4, 1), QTime(10, 0, 0)); }

    // Starts a fresh dialog script, an empty clipboard of the test's own, no
    // canvas stand-ins, the fixed clock, no pauses and the test screen size;
    // cancellation, the printer, the system's folders and the desktop's
    // opener of files keep the platform's own behaviour until a test asks
    // otherwise.
    PlatformHarness()
        : screen_(platform::setScreenSizeOverride(kScreenSize)),
          pauseScale_(platform::setPauseScale(kPauseScale)),
          dialogs_(std::exchange(platform::dialogScript(), platform::DialogScript{})),
          clock_(platform::setClock(testNow)),
          clipboard_(platform::setClipboardStandIn(&ownClipboard_)),
          cancel_(platform::setCancelPredicate({})),
          pdf_(platform::PrinterJob::setPdfOverride({})),
          pdfFolder_(platform::PrinterJob::setPdfFolder({})),
          printerPresence_(platform::PrinterJob::setPrinterPresence({})),
          pdfTargetCheck_(platform::PrinterJob::setPdfTargetCheck({})),
          systemFolder_(platform::setSystemFolder({})),
          runtimeFiles_(platform::runtimeLibraryFiles()),
          programFolder_(platform::programFolder()),
          programFolderX86_(platform::programFolderX86()),
          desktopOpener_(platform::setDesktopOpener({}))
    {
        platform::dialogScript().start();
        for (std::size_t i = 0; i < platform::kCanvasStandIns.size(); ++i)
            canvases_[i] = platform::setCanvasStandIn(platform::kCanvasStandIns[i], nullptr);
    }

    ~PlatformHarness()
    {
        // No hand-over of this test is told in the next one, and no opener
        // it left waiting outlives it.
        for (int gate = 1; gate <= gates_; ++gate) releaseGate(gate);
        if (platform::desktopHandOversPending() > 0) waitForDesktop();
        if (random_) platform::rng() = *random_;
        for (std::size_t i = 0; i < platform::kCanvasStandIns.size(); ++i)
            platform::setCanvasStandIn(platform::kCanvasStandIns[i], canvases_[i]);
        // The program installs its reporter with the main window; it must not
        // outlive the window, and the platform's default is none.
        platform::setHandlerErrorReporter({});
        platform::setDesktopOpener(desktopOpener_);
        if (searchPath_) qputenv("PATH", *searchPath_);
        platform::setProgramFolders(programFolder_, programFolderX86_);
        platform::setRuntimeLibraryFiles(runtimeFiles_);
        platform::setSystemFolder(systemFolder_);
        platform::PrinterJob::setPdfTargetCheck(std::move(pdfTargetCheck_));
        platform::PrinterJob::setPrinterPresence(printerPresence_);
        platform::PrinterJob::setPdfFolder(pdfFolder_);
        platform::PrinterJob::setPdfOverride(pdf_);
        platform::setCancelPredicate(std::move(cancel_));
        platform::setClipboardStandIn(clipboard_);
        platform::setClock(std::move(clock_));
        platform::dialogScript() = std::move(dialogs_);
        platform::setPauseScale(pauseScale_);
        platform::setScreenSizeOverride(screen_);
    }

    PlatformHarness(const PlatformHarness&) = delete;
    PlatformHarness& operator=(const PlatformHarness&) = delete;

    // ---- other values for one test; the destructor still restores ----

    void setScreenSize(QSize s) { platform::setScreenSizeOverride(s); }
    void setPauseScale(double scale) { platform::setPauseScale(scale); }
    void setClock(QDateTime at)
    {
        platform::setClock([at] { return at; });
    }
    // Cancellation decided by the test (the Z key is never pressed here).
    void cancelWhen(std::function<bool()> fn) { platform::setCancelPredicate(std::move(fn)); }
    // Every print job writes this PDF without a dialog; empty: the printer.
    void printToPdf(const std::string& path) { platform::PrinterJob::setPdfOverride(path); }
    // No printer installed (false) or one (true): without one a print job
    // asks for its PDF with the save dialog.
    void assumePrinter(bool present) { platform::PrinterJob::setPrinterPresence(present); }
    void setSystemFolder(const std::string& path) { platform::setSystemFolder(path); }
    void setRuntimeLibraryFiles(std::vector<std::string> names)
    {
        platform::setRuntimeLibraryFiles(std::move(names));
    }
    void setProgramFolders(const std::string& folder, const std::string& folderX86)
    {
        platform::setProgramFolders(folder, folderX86);
    }
    void reportHandlerErrors(std::function<void(platform::FormWindow*, const std::string&)> fn)
    {
        platform::setHandlerErrorReporter(std::move(fn));
    }
    // The drawing goes to `canvas` (null: the window's surface again).
    void drawOn(platform::CanvasStandIn drawing, platform::Canvas* canvas)
    {
        platform::setCanvasStandIn(drawing, canvas);
    }
    // What the desktop does with a file it is asked to open, at once or
    // late: a program takes it (only when the path arrives as the opener's
    // one argument, absolute, naming a file), none does, the opener is still
    // busy when its watch ends (it fails later), or there is no opener at
    // all. The watch is the platform's own but for the busy one.
    // FailsSlowly is the platform's own opener, found first on the search
    // path, failing four seconds after its release: later than a watch of a
    // few seconds would wait.
    // A late opener does nothing before the test releases it
    // (releaseDesktop()), however slow or fast the machine: the test decides
    // what the program has done by then. Each call makes a new gate, so that
    // the release of one opener never lets the next one go.
    enum class Desktop { Opens, OpensLate, OpensNothing, FailsLate, FailsSlowly, StillOpening, NoOpener };
    void desktopOpens(Desktop what)
    {
        // The path taken is written where desktopGot() reads it.
        const std::string takes =
            "test $# -eq 1 && case $1 in /*) ;; *) exit 5 ;; esac && test -f \"$1\" && printf %s \"$1\" >\"$0\"";
        const std::string got = gotFile();
        std::filesystem::remove(got);
        if (searchPath_) qputenv("PATH", *std::exchange(searchPath_, std::nullopt));
        // Its output closed, so that nothing waits for an opener after the
        // test; the gate lies beside the file it writes, or beside itself.
        // A gate never released (the test crashed) still lets it end, after
        // some minutes, and so does its folder going with the harness.
        const std::string released = "exec >/dev/null 2>&1; d=${0%/*}; i=0; while [ ! -e \"$d/gate" +
                                     std::to_string(++gates_) + "\" ] && [ -d \"$d\" ] && [ $i -lt 6000 ]; " +
                                     "do sleep 0.05; i=$((i+1)); done; ";
        switch (what) {
        case Desktop::Opens: platform::setDesktopOpener({"/bin/sh", {"-c", takes, got}}); break;
        case Desktop::OpensLate: platform::setDesktopOpener({"/bin/sh", {"-c", released + takes, got}}); break;
        case Desktop::OpensNothing: platform::setDesktopOpener({"/bin/sh", {"-c", "exit 3", got}}); break;
        case Desktop::FailsLate: platform::setDesktopOpener({"/bin/sh", {"-c", released + "exit 4", got}}); break;
        case Desktop::FailsSlowly: {
            const std::filesystem::path opener = std::filesystem::path(got).parent_path() / "xdg-open";
            std::ofstream(opener, std::ios::trunc) << "#!/bin/sh\n" << released << "sleep 4; exit 4\n";
            std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
            searchPath_ = qgetenv("PATH");
            qputenv("PATH", QByteArray::fromStdString(opener.parent_path().string()) + ':' + *searchPath_);
            platform::setDesktopOpener({});
            break;
        }
        case Desktop::StillOpening:
            // Released only once its watch has decided, it fails after it.
            platform::setDesktopOpener({"/bin/sh", {"-c", released + "exit 4", got}, 200});
            break;
        case Desktop::NoOpener: platform::setDesktopOpener({"/no/such/opener", {}}); break;
        }
    }
    // The opener of the last desktopOpens() goes on, if it is a late one.
    void releaseDesktop() { releaseGate(gates_); }
    // The path the desktop's program took, empty while none did.
    std::string desktopGot()
    {
        std::ifstream f(gotFile(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    // Lets events run until every hand-over to the desktop is decided and
    // its failure, if any, told.
    static void waitForDesktop()
    {
        QDeadlineTimer limit(kLastResortMs);
        while (platform::desktopHandOversPending() > 0 && !limit.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        QCoreApplication::processEvents();
    }
    // The desktop's clipboard instead of the test's own.
    void useSystemClipboard() { platform::setClipboardStandIn(nullptr); }
    // Forgets the boxes shown and the answers queued so far.
    void restartDialogs() { platform::dialogScript().start(); }
    // Runs `fn` with each scripted box as it is shown, while the command
    // that asked waits for its answer.
    void whileBoxShown(std::function<void(const platform::ShownBox&)> fn)
    {
        platform::dialogScript().whileShown = std::move(fn);
    }
    // Real boxes from here on.
    void stopDialogs() { platform::dialogScript().stop(); }
    // The program's random generator in the state a fresh run starts it in,
    // whatever drew from it before.
    void freshRandom()
    {
        if (!random_) random_ = platform::rng();
        platform::rng() = platform::Random();
    }

private:
    std::string gotFile()
    {
        if (!desktopDir_) desktopDir_.emplace();
        return desktopDir_->filePath(QStringLiteral("got")).toStdString();
    }
    void releaseGate(int gate)
    {
        if (desktopDir_) std::ofstream(desktopDir_->filePath(QStringLiteral("gate%1").arg(gate)).toStdString());
    }

    platform::ClipboardStandIn ownClipboard_;
    QSize screen_;
    double pauseScale_;
    platform::DialogScript dialogs_;
    std::function<QDateTime()> clock_;
    platform::ClipboardStandIn* clipboard_;
    std::function<bool()> cancel_;
    std::string pdf_;
    std::string pdfFolder_;
    std::optional<bool> printerPresence_;
    // The check of the file a PDF goes to: none until a main window installs it.
    platform::PrinterJob::TargetCheck pdfTargetCheck_;
    std::string systemFolder_;
    std::vector<std::string> runtimeFiles_;
    std::string programFolder_, programFolderX86_;
    platform::DesktopOpener desktopOpener_;
    std::optional<QTemporaryDir> desktopDir_;  // where the scripted desktop notes the path it took
    std::optional<QByteArray> searchPath_;     // the search path as found, while the test's opener leads it
    int gates_ = 0;                            // the gates of the late openers made so far, numbered from 1
    std::array<platform::Canvas*, platform::kCanvasStandIns.size()> canvases_{};
    std::optional<platform::Random> random_;  // the generator as found, once a test asked for a fresh one
};

}  // namespace korvel::testing
