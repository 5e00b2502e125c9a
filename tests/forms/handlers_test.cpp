// Every clickable control of the built windows reaches a handler, unless it is
// listed here as inert on purpose: a misspelt or forgotten handler name is a
// button that silently does nothing.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/app_fixture.h"

namespace korvel::testing {

using windows::main::form::MainForm;
namespace {

// The event a user raises on a control of that kind, or none.
const char* userEvent(platform::Kind kind)
{
    switch (kind) {
    case platform::Kind::Button:
    case platform::Kind::Check:
    case platform::Kind::Radio: return "_ON";
    case platform::Kind::List: return "_CLICK";
    case platform::Kind::Combo: return "_CHANGE";
    default: return nullptr;
    }
}

std::vector<std::string> withoutHandler(platform::FormWindow& w, const std::set<std::string>& inert)
{
    std::vector<std::string> missing;
    for (const std::string& name : w.controlNames()) {
        const char* ev = userEvent(w.control(name).kind());
        if (ev && !inert.count(name) && !w.hasHandler(name + ev)) missing.push_back(name + ev);
    }
    return missing;
}

using ClickableControls = AppFixture;

TEST_F(ClickableControls, EveryMainWindowControlHasAHandler)
{
    MainForm& m = open(false);
    const std::set<std::string> inert = {
        "LIST5",  // a hidden list the program only writes to
    };
    EXPECT_EQ(withoutHandler(m, inert), std::vector<std::string>{});
    for (const std::string& name : inert) EXPECT_TRUE(m.hasControl(name)) << name;
}

}  // namespace
}  // namespace korvel::testing
