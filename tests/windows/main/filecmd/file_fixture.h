#pragma once
// The main window with the file commands, scripted dialogs and helpers to
// write and read the files the commands work on.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "windows/main/filecmd/file_commands.h"
#include "windows/main/filecmd/file_support.h"
#include "shell/startup.h"
#include "windows/main/entry/list_row.h"
#include "platform/long_work.h"
#include "support/app_fixture.h"
#include "support/shown_boxes.h"

namespace korvel::testing {

using windows::main::filecmd::BUTTON2_ON;

// The program's end is only noted (the harness), so that the exit path can run.
class FileFixture : public AppFixture {
protected:
    static void writeFile(const std::string& p, const std::string& bytes)
    {
        std::ofstream f(p, std::ios::binary | std::ios::trunc);
        f << bytes;
    }
    static std::string readFile(const std::string& p)
    {
        std::ifstream f(p, std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }
    static bool exists(const std::string& p) { return std::filesystem::exists(p); }

    // Boxes shown and their titles, in order.
    static std::vector<std::string> titles()
    {
        std::vector<std::string> t;
        for (const auto& b : platform::dialogScript().shown)
            t.push_back(b.kind == "message" ? b.title : "<" + b.kind + ">");
        return t;
    }
    // The first message box with that title.
    static const platform::ShownBox* message(const std::string& title)
    {
        for (const auto& b : platform::dialogScript().shown)
            if (b.kind == "message" && b.title == title) return &b;
        return nullptr;
    }
    // The boxes shown begin with these (the calculation that ends an open may
    // add its own after them).
    static bool titlesStartWith(const std::vector<std::string>& expected)
    {
        const auto t = titles();
        return t.size() >= expected.size() && std::equal(expected.begin(), expected.end(), t.begin());
    }
    // The last message box shown; none is a failure where it is read.
    static const platform::ShownBox* lastMessage(const char* file = __builtin_FILE(), int line = __builtin_LINE())
    {
        return &korvel::testing::lastShownBox("message", file, line);
    }

    // Asks the main window to close with these answers; true when it closed.
    bool exitWith(std::initializer_list<platform::Answer> answers)
    {
        for (platform::Answer a : answers) platform::dialogScript().answers.push_back(a);
        return w->close();
    }

    // Opens `file` through the OPEN button with the dialog answering it.
    void openFile(const std::string& file)
    {
        platform::dialogScript().files.push_back(file);
        BUTTON2_ON(*w);
    }

    void setRows(const std::vector<std::pair<std::string, std::string>>& rows)
    {
        std::vector<std::string> items;
        int n = 0;
        for (const auto& [x, y] : rows) items.push_back(windows::main::entry::DataListRow::make(++n, x, y));
        w->control("LIST1").setItems(items);
    }
    std::vector<std::string> rows() const
    {
        std::vector<std::string> r;
        auto& list = w->control("LIST1");
        for (int i = 0; i < list.count(); ++i) r.push_back(list.item(i));
        return r;
    }
};

}  // namespace korvel::testing
