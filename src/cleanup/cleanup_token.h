#pragma once
// The start token: the main program puts it on the clipboard right before it
// starts the clean-up program, and the clean-up program runs only when the
// clipboard begins with it. Both programs include this header, so they can
// never disagree on the value.
#include <string_view>

inline constexpr std::string_view CLEANUP_TOKEN = "KorvDel#7Q2";

static_assert(CLEANUP_TOKEN.size() == 11, "the start token is 11 single-byte characters");
static_assert(CLEANUP_TOKEN.front() != ' ' && CLEANUP_TOKEN.back() != ' ',
              "the start token neither begins nor ends with a blank");
