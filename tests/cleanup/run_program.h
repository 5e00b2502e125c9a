#pragma once
// Running the clean-up program as a real process from the tests: a scratch
// folder as its current folder, the environment adjusted per run, and the
// order in which files vanish from a folder; an X server of a test's own.
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/wait.h"

extern char** environ;

namespace cleanup_test {

namespace fs = std::filesystem;

inline const std::string kProgram = KORVEL_BIN_DIR "/KORVEL_DEL_FIL";

// nullopt removes the variable.
using EnvChanges = std::map<std::string, std::optional<std::string>>;

inline std::vector<std::string> environmentWith(const EnvChanges& changes)
{
    std::vector<std::string> out;
    for (char** e = environ; *e; ++e) {
        const std::string kv = *e;
        const std::string key = kv.substr(0, kv.find('='));
        if (!changes.count(key)) out.push_back(kv);
    }
    for (const auto& [k, v] : changes)
        if (v) out.push_back(k + "=" + *v);
    return out;
}

// Starts `program` (never through a shell) and returns its process id.
// `outputFd`: where its output and its errors go (else where ours go).
inline pid_t spawn(const std::string& program, const std::vector<std::string>& args, const std::string& cwd,
                   const EnvChanges& env, int keepFd = -1, int outputFd = -1)
{
    std::vector<std::string> envs = environmentWith(env);
    std::vector<char*> envp;
    for (auto& s : envs) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::vector<std::string> argStore{program};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& s : argStore) argv.push_back(s.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(126);
        if (keepFd >= 0) fcntl(keepFd, F_SETFD, 0);
        if (outputFd >= 0 && (dup2(outputFd, 1) < 0 || dup2(outputFd, 2) < 0)) _exit(126);
        execve(program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    return pid;
}

// Waits for the process; kills it after `timeoutMs`. Returns its exit code,
// or -1 when it was killed or crashed.
inline int waitFor(pid_t pid, int timeoutMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The program of that name on the PATH, or empty.
inline std::string findInPath(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        const size_t end = std::min(dirs.find(':', start), dirs.size());
        const fs::path p = fs::path(dirs.substr(start, end - start)) / name;
        if (access(p.c_str(), X_OK) == 0) return p.string();
        start = end + 1;
    }
    return {};
}

// An X server of our own (Xvfb, no window manager) for the tests of a suite;
// an empty display when Xvfb is missing or did not start.
class XServer {
public:
    explicit XServer(const std::string& screen = "800x600x24")
    {
        const std::string xvfb = findInPath("Xvfb");
        if (xvfb.empty()) return;
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) return;
        pid_ = spawn(xvfb, {"-displayfd", std::to_string(fds[1]), "-nolisten", "tcp", "-screen", "0", screen}, {}, {},
                     fds[1]);
        close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        while (poll(&p, 1, korvel::testing::kLastResortMs) > 0) {
            char c;
            if (read(fds[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        close(fds[0]);
        if (!number.empty()) display_ = ":" + number;
    }
    ~XServer()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitFor(pid_, 5000);
        }
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

inline void writeFile(const fs::path& p, const std::string& bytes)
{
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string readFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A scratch folder removed with its content at the end of the test.
struct ScratchFolder {
    fs::path path;
    ScratchFolder()
    {
        std::string t = (fs::temp_directory_path() / "korvel_cleanup_XXXXXX").string();
        path = mkdtemp(t.data());
    }
    ~ScratchFolder()
    {
        std::error_code ec;
        for (auto& e : fs::recursive_directory_iterator(path, ec))
            fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path, ec);
    }
    fs::path operator/(const std::string& name) const { return path / name; }
};

// Names removed from one folder, in the order they went.
class DeletionWatch {
public:
    explicit DeletionWatch(const fs::path& folder)
    {
        fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        inotify_add_watch(fd_, folder.c_str(), IN_DELETE);
    }
    ~DeletionWatch() { close(fd_); }
    std::vector<std::string> deleted()
    {
        alignas(inotify_event) char buf[64 * 1024];
        for (;;) {
            const ssize_t n = read(fd_, buf, sizeof buf);
            if (n <= 0) break;
            for (char* p = buf; p < buf + n;) {
                const auto* ev = reinterpret_cast<const inotify_event*>(p);
                if ((ev->mask & IN_DELETE) && ev->len) names_.emplace_back(ev->name);
                p += sizeof(inotify_event) + ev->len;
            }
        }
        return names_;
    }

private:
    int fd_ = -1;
    std::vector<std::string> names_;
};

}  // namespace cleanup_test
