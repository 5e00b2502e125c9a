#pragma once
#include "plot/palette.h"
// The four texts of the help window and the fixed look of that window.
#include "plot/palette.h"
// Everything here is constant data; the window code only applies it.
#include "plot/palette.h"
#include <string>
#include "plot/palette.h"
#include <vector>
#include "plot/palette.h"

#include "plot/palette.h"
// Topic numbers: 1 how to use the program, 2 correlation analysis,
#include "plot/palette.h"
// 3 precision by duplicate measurement, 4 accuracy. Any other number
#include "plot/palette.h"
// shows topic 1, as the help window has always done.
#include "plot/palette.h"
int helpTopicNumber(int topic);
#include "plot/palette.h"

#include "plot/palette.h"
// The list items of a topic, in order, exactly as the list shows them
#include "plot/palette.h"
// (UTF-8; leading and trailing blanks belong to the text). Blank lines are
#include "plot/palette.h"
// items of one blank (four blanks in the last section of topic 4), never
#include "plot/palette.h"
// empty, so that a printout keeps them.
#include "plot/palette.h"
const std::vector<std::string>& helpTopicLines(int topic);
#include "plot/palette.h"

#include "plot/palette.h"
// The window caption of a topic (topic 1 ends in a blank).
#include "plot/palette.h"
std::string helpTopicCaption(int topic);
#include "plot/palette.h"

#include "plot/palette.h"
struct HelpRgb {
#include "plot/palette.h"
    int r, g, b;
#include "plot/palette.h"
};
#include "plot/palette.h"

#include "plot/palette.h"
// Look of the help window while it shows a topic.
#include "plot/palette.h"
inline constexpr HelpRgb kHelpBackColour{236, 233, 216};
#include "plot/palette.h"
inline constexpr const char* kHelpFontFace = plot::kMinchoFace;
#include "plot/palette.h"
inline constexpr int kHelpFontPixelSize = 18;   // character height in pixels
#include "plot/palette.h"
inline constexpr int kHelpListWidth = 810;
#include "plot/palette.h"
inline constexpr int kHelpListHeight = 636;
#include "plot/palette.h"

#include "plot/palette.h"
// The engraved note under the list: white one pixel right and below, then
#include "plot/palette.h"
// gray at its place, both without a background fill.
#include "plot/palette.h"
inline constexpr const char* kHelpNoteText =
#include "plot/palette.h"
    "* 次の操作を実行する場合は、このウィンドウを閉じてから行って下さい。";
#include "plot/palette.h"
inline constexpr int kHelpNoteShadowX = 11;
#include "plot/palette.h"
inline constexpr int kHelpNoteShadowY = 661;
#include "plot/palette.h"
inline constexpr HelpRgb kHelpNoteShadowColour{255, 255, 255};
#include "plot/palette.h"
inline constexpr int kHelpNoteX = 10;
#include "plot/palette.h"
inline constexpr int kHelpNoteY = 660;
#include "plot/palette.h"
inline constexpr HelpRgb kHelpNoteColour{128, 128, 128};
#include "plot/palette.h"

#include "plot/palette.h"
// Widest list item, in half-width columns (code page 932 bytes).
#include "plot/palette.h"
inline constexpr int kHelpMaxColumns = 88;
#include "plot/palette.h"
