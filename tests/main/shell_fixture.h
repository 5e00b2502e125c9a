#pragma once
// The main window with the program's ending replaced by a flag, and helpers
// to lay out files and fake helper programs.
#include <QFile>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <string>

#include "main/exit_path.h"
#include "main/main_start.h"
#include "main/startup.h"
#include "platform/form_window.h"
#include "platform/install.h"
#include "platform/system.h"
#include "support/app_fixture.h"

namespace korvel::testing {

namespace fs = std::filesystem;

class ShellFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        resetProgramEnded();
        setProgramEndHook([] {});
        shellSettings() = ShellSettings{};
        shellSettings().programDir = path("bin");
        fs::create_directories(path("bin"));
        runtimeFiles_ = plat::runtimeLibraryFiles();
        programFolder_ = plat::programFolder();
        programFolderX86_ = plat::programFolderX86();
        // Nothing of the host decides what the tests see.
        plat::setRuntimeLibraryFiles({});
        plat::setProgramFolders("", "");
        plat::clearClipboard();
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        plat::setHandlerErrorReporter({});
        setProgramEndHook({});
        resetProgramEnded();
        shellSettings() = ShellSettings{};
        plat::setRuntimeLibraryFiles(runtimeFiles_);
        plat::setProgramFolders(programFolder_, programFolderX86_);
        plat::setSystemFolder("");
    }

    static void writeFile(const std::string& p, const std::string& bytes = {})
    {
        fs::create_directories(fs::path(p).parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    static std::string readFile(const std::string& p)
    {
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    static bool exists(const std::string& p) { return fs::exists(p); }

    // A helper program that appends a line to `log` in the folder it was
    // started in.
    void fakeProgram(const std::string& name, const std::string& log)
    {
        const std::string p = path("bin/" + name);
        writeFile(p, "#!/bin/sh\necho ran >> \"" + log + "\"\n");
        fs::permissions(p, fs::perms::owner_all);
    }

    // Titles of the boxes shown so far.
    static std::vector<std::string> titles()
    {
        std::vector<std::string> t;
        for (const auto& b : plat::dialogScript().shown) t.push_back(b.title);
        return t;
    }
    static void answer(plat::Answer a) { plat::dialogScript().answers.push_back(a); }
    static void forgetBoxes() { plat::dialogScript().shown.clear(); }

private:
    std::vector<std::string> runtimeFiles_;
    std::string programFolder_, programFolderX86_;
};

}  // namespace korvel::testing
