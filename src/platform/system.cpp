#include "platform/system.h"

#include "platform/dialogs.h"
#include "platform/event_queue.h"

#include "platform/form_window.h"
#include "platform/long_work.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QLibraryInfo>
#include <QLockFile>
#include <QMimeData>
#include <QOperatingSystemVersion>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QTimer>

#include <pwd.h>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <filesystem>
#include <memory>
#include <utility>

namespace platform {

void keepFreedMemory()
{
#if defined(__GLIBC__)
    // Arrays up to 32 MiB (the most the allocator takes) from the heap
    // rather than mapped on their own, and the heap's top given back only
    // beyond 256 MiB free.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
}

namespace {
QStringList qargs(const std::vector<std::string>& args)
{
    QStringList l;
    for (const auto& a : args) l << QString::fromStdString(a);
    return l;
}
}  // namespace

// ---------------------------------------------------------------- clipboard

namespace {
ClipboardStandIn* g_clipboard = nullptr;
}  // namespace

std::string clipboardText()
{
    if (g_clipboard) return g_clipboard->text.value_or(std::string());
    return QGuiApplication::clipboard()->text().toStdString();
}

bool clipboardHasText()
{
    if (g_clipboard) return g_clipboard->text.has_value();
    const QMimeData* m = QGuiApplication::clipboard()->mimeData();
    return m && m->hasText();
}

QImage clipboardImage()
{
    if (g_clipboard) return g_clipboard->image;
    return QGuiApplication::clipboard()->image();
}

void setClipboardText(const std::string& s)
{
    if (g_clipboard) {
        *g_clipboard = {s, QImage()};
        return;
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(s));
}

void setClipboardImage(const QImage& img)
{
    if (g_clipboard) {
        *g_clipboard = {std::nullopt, img};
        return;
    }
    QGuiApplication::clipboard()->setImage(img);
}

void clearClipboard()
{
    if (g_clipboard) {
        *g_clipboard = {};
        return;
    }
    QGuiApplication::clipboard()->clear();
}

ClipboardStandIn* setClipboardStandIn(ClipboardStandIn* standIn) { return std::exchange(g_clipboard, standIn); }

// ---------------------------------------------------------------- programs

bool startProgram(const std::string& program, const std::vector<std::string>& args)
{
    return QProcess::startDetached(QString::fromStdString(program), qargs(args));
}

namespace {

// Waits for `p`, once started, to end, at most `limitMs` when that is not
// negative, while windows keep repainting and the clipboard keeps being
// served; user input is held back meanwhile. True when it is not running.
bool waitForEnd(QProcess& p, int limitMs)
{
    if (p.state() == QProcess::NotRunning) return true;
    QEventLoop loop;
    QObject::connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&p, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart || e == QProcess::Crashed) loop.quit();
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (limitMs >= 0) limit.start(limitMs);
    {
        InputHold hold;
        if (p.state() != QProcess::NotRunning) loop.exec();
    }
    return p.state() == QProcess::NotRunning;
}

// The exit code of an ended program, -1 when it could not start or crashed.
int exitCodeOf(const QProcess& p)
{
    if (p.error() == QProcess::FailedToStart || p.exitStatus() == QProcess::CrashExit) return -1;
    return p.exitCode();
}

DesktopOpener g_opener;
int g_handOversPending = 0;
int g_failuresUntold = 0;  // of the pending ones

DesktopOpener desktopOpener()
{
    if (!g_opener.program.empty()) return g_opener;
    // It ends once the application has the file, or with an error when no
    // application is there for the type; through a desktop service that is
    // slow to start, the error may come only when the service times out.
    return {"xdg-open", {}, kDesktopWatchMs};
}

// Holds the openers while they run: they end by themselves, and the
// program's own end does not stop them.
QObject& runningOpeners()
{
    static QObject* o = new QObject;  // lives as long as the process
    return *o;
}

std::string absolutePath(const std::string& path)
{
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(path, ec);
    if (!ec && full.is_absolute()) return full.string();
    // No current folder to resolve against: still never an option.
    return path.empty() || path[0] == '/' ? path : "./" + path;
}

}  // namespace

int runProgramAndWait(const std::string& program, const std::vector<std::string>& args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(QString::fromStdString(program), qargs(args));
    if (p.state() == QProcess::NotRunning && p.error() == QProcess::FailedToStart) return -1;
    waitForEnd(p, -1);
    return exitCodeOf(p);
}

namespace {

// Runs `tell` later, as a command of its own once no other runs: a command
// that lets events through (a long run repainting, a box waiting for its
// answer) is never interrupted by it, and no handler starts while it waits
// on its box. The hand-over counts as pending until it has been told.
void tellLater(std::function<void()> tell, int afterMs = 0)
{
    QTimer::singleShot(afterMs, &runningOpeners(), [tell = std::move(tell)]() mutable {
        if (handlerRunning() || inputHeldBack()) return tellLater(std::move(tell), 50);
        Event ev;
        ev.name = "DESKTOP_NOT_OPENED";
        events::runHandler(nullptr, [&tell](Event&) { tell(); }, ev);
        --g_failuresUntold;
        --g_handOversPending;
    });
}

}  // namespace

void openWithDefaultApp(const std::string& path, std::function<void(const std::string&)> notOpened)
{
    // The desktop's URL service only tells that its opener started: whether
    // a program took the file shows in the opener's exit status. Nothing
    // waits for it here, so the user's input is never held back or lost.
    const DesktopOpener o = desktopOpener();
    const std::string full = absolutePath(path);
    std::vector<std::string> args = o.args;
    args.push_back(full);

    // Decided once: by the opener's end while watched, or by the watch's end.
    struct HandOver {
        bool decided = false;
        std::function<void(const std::string&)> notOpened;
        std::string path;
    };
    auto h = std::make_shared<HandOver>(HandOver{false, std::move(notOpened), full});
    ++g_handOversPending;
    auto decide = [h](bool failed) {
        if (h->decided) return;
        h->decided = true;
        if (!failed) {
            --g_handOversPending;
            return;
        }
        // After the command that asked has ended, whenever the opener fails.
        ++g_failuresUntold;
        tellLater([h] {
            if (h->notOpened) h->notOpened(h->path);
        });
    };

    auto* p = new QProcess(&runningOpeners());
    p->setStandardInputFile(QProcess::nullDevice());
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(p, &QProcess::finished, p, [p, decide](int code, QProcess::ExitStatus status) {
        decide(status == QProcess::CrashExit || code != 0);
        p->deleteLater();
    });
    QObject::connect(p, &QProcess::errorOccurred, p, [p, decide](QProcess::ProcessError e) {
        if (e != QProcess::FailedToStart) return;  // an end is told by finished
        decide(true);
        p->deleteLater();
    });
    QTimer::singleShot(o.watchMs, p, [decide] { decide(false); });
    p->start(QString::fromStdString(o.program), qargs(args));
}

int desktopHandOversPending() { return g_handOversPending; }
int desktopFailuresUntold() { return g_failuresUntold; }

DesktopOpener setDesktopOpener(DesktopOpener opener) { return std::exchange(g_opener, std::move(opener)); }

// ---------------------------------------------------------------- system

namespace {
QSize g_screenOverride;
std::string g_systemFolder;  // empty: where the run-time library is installed
std::function<QDateTime()> g_clock;
double g_pauseScale = 1.0;

std::pair<int, int> kernelVersion()
{
    const QStringList parts = QSysInfo::kernelVersion().split('.');
    const int major = parts.size() > 0 ? parts[0].toInt() : 0;
    int minor = 0;
    if (parts.size() > 1) {
        QString m = parts[1];
        int n = 0;
        while (n < m.size() && m[n].isDigit()) ++n;
        minor = m.left(n).toInt();
    }
    return {major, minor};
}
}  // namespace

QSize screenSize()
{
    if (g_screenOverride.isValid()) return g_screenOverride;
    if (QScreen* s = QGuiApplication::primaryScreen()) return s->size();
    return {};
}
QSize setScreenSizeOverride(QSize s) { return std::exchange(g_screenOverride, s); }

int osMajorVersion() { return kernelVersion().first; }
int osMinorVersion() { return kernelVersion().second; }
std::string osVersionText()
{
    const auto [a, b] = kernelVersion();
    return std::to_string(a) + "." + std::to_string(b);
}

std::string userName()
{
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_name) return pw->pw_name;
    const QByteArray u = qgetenv("USER");
    return u.toStdString();
}

std::string systemFolder()
{
    if (!g_systemFolder.empty()) return g_systemFolder;
    return QLibraryInfo::path(QLibraryInfo::LibrariesPath).toStdString();
}
std::string setSystemFolder(const std::string& path) { return std::exchange(g_systemFolder, path); }

InstanceLock::InstanceLock(const std::string& programName)
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    lock_ = std::make_unique<QLockFile>(dir + '/' + QString::fromStdString(programName) + QStringLiteral(".lock"));
    lock_->setStaleLockTime(0);  // a lock left by a dead process is taken over
    acquired_ = lock_->tryLock(0);
}
InstanceLock::~InstanceLock()
{
    if (acquired_) lock_->unlock();
}

QDateTime now() { return g_clock ? g_clock() : QDateTime::currentDateTime(); }
std::function<QDateTime()> setClock(std::function<QDateTime()> fn) { return std::exchange(g_clock, std::move(fn)); }

Random& rng()
{
    static Random r;
    return r;
}

void pause(int ms)
{
    // What was drawn before the pause is what the user is meant to see.
    for (FormWindow* w : FormWindow::allWindows()) w->flushSurface();
    // The sleep counts towards the next pass of events, so a Z pressed
    // during it is seen at the loop's first poll after it.
    noteWindowsFlushed();
    const int scaled = static_cast<int>(ms * g_pauseScale);
    if (scaled > 0) QThread::msleep(static_cast<unsigned long>(scaled));
}
double setPauseScale(double scale) { return std::exchange(g_pauseScale, scale); }

void beep()
{
    // Several refusals are a beep and nothing else: tests count them.
    ++dialogScript().beeps;
    if (!dialogScript().active) QApplication::beep();
}

}  // namespace platform
