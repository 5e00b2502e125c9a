#pragma once
// Every seam the platform keeps for tests, set to known test values for the
// life of one object and put back as they were when it goes: the screen
// size, pauses, the dialog script, the clock, the clipboard, the canvases
// that stand in for windows' surfaces, cancellation, the printer's PDF, the
// system's folders, the handler error reporter and, once asked for a fresh
// one, the random generator. A test that needs another
// value asks the harness, never the platform, so nothing outlives the test.
// Only the platform is needed: test programs that link nothing more use it.
#include <QDate>
#include <QDateTime>
#include <QSize>
#include <QTime>

#include <array>
#include <functional>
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

namespace korvel::testing {

class PlatformHarness {
public:
    // The values every test starts from.
    static constexpr QSize kScreenSize{1280, 1024};
    static constexpr double kPauseScale = 0;  // pauses are skipped
    static QDateTime testNow() { return QDateTime(QDate(2024, 4, 1), QTime(10, 0, 0)); }

    // Starts a fresh dialog script, an empty clipboard of the test's own, no
    // canvas stand-ins, the fixed clock, no pauses and the test screen size;
    // cancellation, the printer and the system's folders keep the platform's
    // own behaviour until a test asks otherwise.
    PlatformHarness()
        : screen_(plat::setScreenSizeOverride(kScreenSize)),
          pauseScale_(plat::setPauseScale(kPauseScale)),
          dialogs_(std::exchange(plat::dialogScript(), plat::DialogScript{})),
          clock_(plat::setClock(testNow)),
          clipboard_(plat::setClipboardStandIn(&ownClipboard_)),
          cancel_(plat::setCancelPredicate({})),
          pdf_(plat::PrinterJob::setPdfOverride({})),
          pdfFolder_(plat::PrinterJob::setPdfFolder({})),
          printerPresence_(plat::PrinterJob::setPrinterPresence({})),
          systemFolder_(plat::setSystemFolder({})),
          runtimeFiles_(plat::runtimeLibraryFiles()),
          programFolder_(plat::programFolder()),
          programFolderX86_(plat::programFolderX86())
    {
        plat::dialogScript().start();
        for (std::size_t i = 0; i < plat::kCanvasStandIns.size(); ++i)
            canvases_[i] = plat::setCanvasStandIn(plat::kCanvasStandIns[i], nullptr);
    }

    ~PlatformHarness()
    {
        if (random_) plat::rng() = *random_;
        for (std::size_t i = 0; i < plat::kCanvasStandIns.size(); ++i) plat::setCanvasStandIn(plat::kCanvasStandIns[i], canvases_[i]);
        // The program installs its reporter with the main window; it must not
        // outlive the window, and the platform's default is none.
        plat::setHandlerErrorReporter({});
        plat::setProgramFolders(programFolder_, programFolderX86_);
        plat::setRuntimeLibraryFiles(runtimeFiles_);
        plat::setSystemFolder(systemFolder_);
        plat::PrinterJob::setPrinterPresence(printerPresence_);
        plat::PrinterJob::setPdfFolder(pdfFolder_);
        plat::PrinterJob::setPdfOverride(pdf_);
        plat::setCancelPredicate(std::move(cancel_));
        plat::setClipboardStandIn(clipboard_);
        plat::setClock(std::move(clock_));
        plat::dialogScript() = std::move(dialogs_);
        plat::setPauseScale(pauseScale_);
        plat::setScreenSizeOverride(screen_);
    }

    PlatformHarness(const PlatformHarness&) = delete;
    PlatformHarness& operator=(const PlatformHarness&) = delete;

    // ---- other values for one test; the destructor still restores ----

    void setScreenSize(QSize s) { plat::setScreenSizeOverride(s); }
    void setPauseScale(double scale) { plat::setPauseScale(scale); }
    void setClock(QDateTime at)
    {
        plat::setClock([at] { return at; });
    }
    // Cancellation decided by the test (the Z key is never pressed here).
    void cancelWhen(std::function<bool()> fn) { plat::setCancelPredicate(std::move(fn)); }
    // Every print job writes this PDF without a dialog; empty: the printer.
    void printToPdf(const std::string& path) { plat::PrinterJob::setPdfOverride(path); }
    // No printer installed (false) or one (true): without one a print job
    // asks for its PDF with the save dialog.
    void assumePrinter(bool present) { plat::PrinterJob::setPrinterPresence(present); }
    void setSystemFolder(const std::string& path) { plat::setSystemFolder(path); }
    void setRuntimeLibraryFiles(std::vector<std::string> names) { plat::setRuntimeLibraryFiles(std::move(names)); }
    void setProgramFolders(const std::string& folder, const std::string& folderX86)
    {
        plat::setProgramFolders(folder, folderX86);
    }
    void reportHandlerErrors(std::function<void(plat::FormWindow*, const std::string&)> fn)
    {
        plat::setHandlerErrorReporter(std::move(fn));
    }
    // The drawing goes to `canvas` (null: the window's surface again).
    void drawOn(plat::CanvasStandIn drawing, plat::Canvas* canvas) { plat::setCanvasStandIn(drawing, canvas); }
    // The desktop's clipboard instead of the test's own.
    void useSystemClipboard() { plat::setClipboardStandIn(nullptr); }
    // Forgets the boxes shown and the answers queued so far.
    void restartDialogs() { plat::dialogScript().start(); }
    // Runs `fn` with each scripted box as it is shown, while the command
    // that asked waits for its answer.
    void whileBoxShown(std::function<void(const plat::ShownBox&)> fn) { plat::dialogScript().whileShown = std::move(fn); }
    // Real boxes from here on.
    void stopDialogs() { plat::dialogScript().stop(); }
    // The program's random generator in the state a fresh run starts it in,
    // whatever drew from it before.
    void freshRandom()
    {
        if (!random_) random_ = plat::rng();
        plat::rng() = plat::Random();
    }

private:
    plat::ClipboardStandIn ownClipboard_;
    QSize screen_;
    double pauseScale_;
    plat::DialogScript dialogs_;
    std::function<QDateTime()> clock_;
    plat::ClipboardStandIn* clipboard_;
    std::function<bool()> cancel_;
    std::string pdf_;
    std::string pdfFolder_;
    std::optional<bool> printerPresence_;
    std::string systemFolder_;
    std::vector<std::string> runtimeFiles_;
    std::string programFolder_, programFolderX86_;
    std::array<plat::Canvas*, plat::kCanvasStandIns.size()> canvases_{};
    std::optional<plat::Random> random_;  // the generator as found, once a test asked for a fresh one
};

}  // namespace korvel::testing
