#pragma once
// The platform harness and the seams the program itself keeps for tests:
// the files layer's write faults, the scripted bootstrap run and the
// program's ending. On construction no fault is planned, the real bootstrap
// is in place and the ending is only noted (programEnded()); on destruction
// all of them are back to the program's own. The export's hand-over to the
// desktop is the platform's opener (desktopOpens).
#include <functional>
#include <string>

#include "windows/evaluation/boot.h"
#include "windows/main/filecmd/file_commands.h"
#include "core/files/file_io.h"
#include "shell/startup.h"
#include "support/platform_harness.h"

namespace korvel::testing {

using windows::evaluation::EvalForm;
using windows::evaluation::runBoot;

class ProgramHarness : public PlatformHarness {
public:
    ProgramHarness()
    {
        files::fault::clear();
        windows::evaluation::setBootForTests({});
        shell::resetProgramEnded();
        shell::setProgramEndHook([] {});
    }
    ~ProgramHarness()
    {
        shell::setProgramEndHook({});
        shell::resetProgramEnded();
        windows::evaluation::setBootForTests({});
        files::fault::clear();
    }

    // The n-th step of the kind inside a file replacement, or the n-th
    // removal of a file, fails (see
    // files::fault::failNth); the destructor clears what is left of the plan.
    void failNth(files::fault::Step step, int n, const std::string& onlyName = {})
    {
        files::fault::failNth(step, n, onlyName);
    }
    // Every step of the kind fails until clearFaults().
    void failEvery(files::fault::Step step, const std::string& onlyName = {})
    {
        files::fault::failEvery(step, onlyName);
    }
    void clearFaults() { files::fault::clear(); }
    // A scripted run in place of BOOT.
    void runBoot(std::function<bool(EvalForm&)> run) { windows::evaluation::setBootForTests(std::move(run)); }
};

}  // namespace korvel::testing
