#pragma once
// Services of the desktop: clipboard, other programs, system information,
// the single-instance lock, the clock, the random generator, pauses and beep.
#include <QDateTime>
#include <QImage>
#include <QSize>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/random.h"

class QLockFile;

namespace platform {

// Freed memory stays with the program for the next command instead of going
// back to the system at every free: a command on 40,000 pairs builds and
// drops arrays of megabytes, and fresh pages from the system cost more than
// the work done in them. Called once at start-up, before any window.
void keepFreedMemory();

// Clipboard.
std::string clipboardText();
bool clipboardHasText();
QImage clipboardImage();  // null when the clipboard holds no picture
void setClipboardText(const std::string& s);
void setClipboardImage(const QImage& img);
void clearClipboard();

// A clipboard of this process alone that the calls above use in place of the
// system's while one is set (tests: nothing of the desktop leaks in or out).
// Like the system's, it holds either a text or a picture.
struct ClipboardStandIn {
    std::optional<std::string> text;
    QImage image;
};
// Null puts the system's clipboard back; returns the stand-in it replaces.
ClipboardStandIn* setClipboardStandIn(ClipboardStandIn* standIn);

// Other programs, started by path with arguments, never through a shell.
bool startProgram(const std::string& program, const std::vector<std::string>& args = {});
// Waits for the program to end while windows keep repainting and the
// clipboard keeps being served; user input is held back meanwhile.
// Returns the exit code, or -1 when it could not be started or crashed.
int runProgramAndWait(const std::string& program, const std::vector<std::string>& args = {});
// Opens a file with the desktop's application for its type and returns at
// once: the desktop's opener gets the absolute path as one argument (a name
// beginning with "-" is no option to it) and is watched in the background,
// user input going on meanwhile. When it reports that no program took the
// file (it could not start, or it ended with a failure status while
// watched), `notOpened` runs later with the path handed over, as a command
// of its own: never inside this call, nor inside another command that is
// running then (a long one letting events through, a box awaiting its answer). Still running when the watch ends counts as
// handed over (it may be the application itself, which is left running).
void openWithDefaultApp(const std::string& path, std::function<void(const std::string& path)> notOpened);

// Long enough for a desktop service's activation to time out (25 s).
constexpr int kDesktopWatchMs = 30000;
// The program that opens files for the desktop, the arguments put before the
// path, and how long its end is watched for (milliseconds).
struct DesktopOpener {
    std::string program;
    std::vector<std::string> args;
    int watchMs = kDesktopWatchMs;
};
// An empty program puts the desktop's own back; returns the opener it replaces.
DesktopOpener setDesktopOpener(DesktopOpener opener);
// Hand-overs not yet decided (watched, or their failure not yet told): tests
// wait for them.
int desktopHandOversPending();
// Of those, the ones decided as failed whose failure waits to be told: tests
// see a failure decided while a command runs.
int desktopFailuresUntold();

// System information.
QSize screenSize();  // of the primary screen
// An invalid size removes the override; returns the override it replaces.
QSize setScreenSizeOverride(QSize s);
int osMajorVersion();
int osMinorVersion();
std::string osVersionText();  // "major.minor" of the kernel
std::string userName();
// The folder of the shared libraries the program runs on, unless set.
std::string systemFolder();
std::string setSystemFolder(const std::string& path);  // returns the folder it replaces

// One running copy of the program per user: true when this process holds it.
class InstanceLock {
public:
    explicit InstanceLock(const std::string& programName);
    ~InstanceLock();
    bool acquired() const { return acquired_; }

private:
    std::unique_ptr<QLockFile> lock_;
    bool acquired_ = false;
};

// Local date and time; tests may fix it.
QDateTime now();
// Empty restores the real clock; returns the clock it replaces.
std::function<QDateTime()> setClock(std::function<QDateTime()> fn);

Random& rng();  // the program's generator

// Pauses; tests shorten them with a scale (0 skips them).
void pause(int ms);
double setPauseScale(double scale);  // returns the scale it replaces

void beep();

}  // namespace platform
