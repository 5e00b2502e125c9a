#pragma once
// The main window with the program's ending replaced by a flag (the harness),
// and helpers to lay out files and fake helper programs.
#include <QFile>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <string>

#include "shell/exit_path.h"
#include "shell/main_start.h"
#include "shell/startup.h"
#include "platform/form_window.h"
#include "platform/install.h"
#include "platform/system.h"
#include "support/app_fixture.h"

namespace korvel::testing {

using shell::ShellSettings;
using shell::shellSettings;

namespace fs = std::filesystem;

class ShellFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        shellSettings() = ShellSettings{};
        shellSettings().programDir = path("bin");
        fs::create_directories(path("bin"));
        // Nothing of the host decides what the tests see.
        harness.setRuntimeLibraryFiles({});
        harness.setProgramFolders("", "");
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        shellSettings() = ShellSettings{};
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
        for (const auto& b : platform::dialogScript().shown) t.push_back(b.title);
        return t;
    }
    static void answer(platform::Answer a) { platform::dialogScript().answers.push_back(a); }
    static void forgetBoxes() { platform::dialogScript().shown.clear(); }
};

}  // namespace korvel::testing
