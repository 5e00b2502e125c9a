// Both programs, started as the user starts them, speak Japanese through Qt:
// its catalogue of dialog texts is loaded and the default locale (the file
// dialog's sizes and types) is Japanese. Each program is run as the real
// executable, which tells through its language hook what it started with.
#include "cleanup/run_program.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace cleanup_test;

namespace {

// Runs `program` until it has written its language log (or has ended, or
// the last resort has come), then ends it; the log's content.
std::string languageAtStart(const std::string& program, const fs::path& scratch)
{
    const fs::path work = scratch / "work";
    const fs::path log = scratch / "language";
    const fs::path runtime = scratch / "runtime";  // the single-instance lock's folder
    fs::create_directories(work);
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    const pid_t pid = spawn(program, {}, work.string(),
                            {{"QT_QPA_PLATFORM", "offscreen"},
                             {"HOME", scratch.string()},
                             {"XDG_RUNTIME_DIR", runtime.string()},
                             {"LANG", "C.UTF-8"},
                             {"LC_ALL", std::nullopt},
                             {"LANGUAGE", std::nullopt},
                             {"KORVEL_SCREEN_SIZE", "1280x1024"},
                             {"KORVEL_TEST_CLIPBOARD_FILE", (scratch / "clipboard").string()},
                             {"KORVEL_DIALOG_SCRIPT", "ok"},
                             {"KORVEL_LANGUAGE_LOG", log.string()}});
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(korvel::testing::kLastResortMs);
    int status = 0;
    bool ended = false;
    while (std::chrono::steady_clock::now() < end) {
        const std::string said = readFile(log);
        if (std::count(said.begin(), said.end(), '\n') >= 2) break;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            ended = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!ended) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    return readFile(log);
}

TEST(ProgramLanguage, BothProgramsStartWithQtsJapaneseTextsAndLocale)
{
    for (const char* name : {"KORVEL", "KORVEL_DEL_FIL"}) {
        SCOPED_TRACE(name);
        ScratchFolder scratch;
        EXPECT_EQ(languageAtStart(std::string(KORVEL_BIN_DIR "/") + name, scratch.path), "ja_JP\nキャンセル\n");
    }
}

}  // namespace
