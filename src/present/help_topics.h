#pragma once
#include "present/plot/palette.h"
// The four texts of the help window and the fixed look of that window.
// Everything here is constant data; the window code only applies it.
#include <string>
#include <vector>

// Topic numbers: 1 how to use the program, 2 correlation analysis,
// 3 precision by duplicate measurement, 4 accuracy. Any other number
// shows topic 1, as the help window has always done.
int helpTopicNumber(int topic);

// The list items of a topic, in order, exactly as the list shows them
// (UTF-8; leading and trailing blanks belong to the text). Blank lines are
// items of one blank (four blanks in the last section of topic 4), never
// empty, so that a printout keeps them.
const std::vector<std::string>& helpTopicLines(int topic);

// The window caption of a topic (topic 1 ends in a blank).
std::string helpTopicCaption(int topic);

struct HelpRgb {
    int r, g, b;
};

// Look of the help window while it shows a topic.
inline constexpr HelpRgb kHelpBackColour{236, 233, 216};
inline constexpr const char* kHelpFontFace = present::plot::kMinchoFace;
inline constexpr int kHelpFontPixelSize = 18;  // character height in pixels
inline constexpr int kHelpListWidth = 810;
inline constexpr int kHelpListHeight = 636;

// The engraved note under the list: white one pixel right and below, then
// gray at its place, both without a background fill.
inline constexpr const char* kHelpNoteText = "* 次の操作を実行する場合は、このウィンドウを閉じてから行って下さい。";
inline constexpr int kHelpNoteShadowX = 11;
inline constexpr int kHelpNoteShadowY = 661;
inline constexpr HelpRgb kHelpNoteShadowColour{255, 255, 255};
inline constexpr int kHelpNoteX = 10;
inline constexpr int kHelpNoteY = 660;
inline constexpr HelpRgb kHelpNoteColour{128, 128, 128};

// Widest list item, in half-width columns (code page 932 bytes).
inline constexpr int kHelpMaxColumns = 88;
