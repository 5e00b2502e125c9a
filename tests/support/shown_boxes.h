#pragma once
// The boxes the scripted dialogs showed, read so that a box that never came
// fails the test that reads it, at the line that reads it, and reads as a
// blank box: the test goes on to its other checks and the program to the
// next test, where a read past the end of the list would end them all.
#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>

#include "platform/dialogs.h"

namespace korvel::testing {

// Each read takes the file and line of the test that reads (the compiler's
// builtins: clang 14 has no std::source_location with this library).

inline const platform::ShownBox& noBoxShown()
{
    static const platform::ShownBox none{};
    return none;
}

// The `i`-th box shown (from 0).
inline const platform::ShownBox& shownBox(std::size_t i, const char* file = __builtin_FILE(),
                                          int line = __builtin_LINE())
{
    const auto& shown = platform::dialogScript().shown;
    if (i < shown.size()) return shown[i];
    ADD_FAILURE_AT(file, line) << "box " << i + 1 << " was never shown: " << shown.size() << " came";
    return noBoxShown();
}

// The last box shown of `kind` ("message", "open", "save", "printer"), or of
// any kind.
inline const platform::ShownBox& lastShownBox(std::string_view kind = {}, const char* file = __builtin_FILE(),
                                              int line = __builtin_LINE())
{
    const auto& shown = platform::dialogScript().shown;
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if (kind.empty() || it->kind == kind) return *it;
    ADD_FAILURE_AT(file, line)
        << "no " << (kind.empty() ? std::string_view("box") : kind) << " was shown: " << shown.size() << " came";
    return noBoxShown();
}

}  // namespace korvel::testing
