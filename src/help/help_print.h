#pragma once
#include "plot/palette.h"
// Page layout of the printed help text. Pure: it decides which list line
#include "plot/palette.h"
// goes on which page and where the page labels go; the printer code only
#include "plot/palette.h"
// walks the steps and draws them.
#include "plot/palette.h"
#include <string>
#include "plot/palette.h"
#include <vector>
#include "plot/palette.h"

#include "plot/palette.h"
inline constexpr const char* kHelpPrintDocumentName = "PRINTER";
#include "plot/palette.h"
inline constexpr const char* kHelpPrintFontFace = plot::kMinchoFace;
#include "plot/palette.h"
inline constexpr int kHelpPrintFontPoints = 12;
#include "plot/palette.h"
inline constexpr const char* kHelpPrintLinePrefix = "     ";  // five blanks
#include "plot/palette.h"
// Every multiple of this line number opens a new page (except the last line).
#include "plot/palette.h"
inline constexpr int kHelpPrintPageBreakEvery = 64;
#include "plot/palette.h"
// Page 1 carries its label at the right of the band of its first line,
#include "plot/palette.h"
// in 0.1 mm from the top left of the printable area.
#include "plot/palette.h"
inline constexpr int kHelpPrintFirstLabelX = 1750;
#include "plot/palette.h"
inline constexpr int kHelpPrintFirstLabelY = 5;
#include "plot/palette.h"
// Later pages open with a label line of this many blanks before "page:".
#include "plot/palette.h"
inline constexpr int kHelpPrintLabelIndent = 84;
#include "plot/palette.h"

#include "plot/palette.h"
// One print of a text followed by a line break. Text output goes on from
#include "plot/palette.h"
// the current position; a line break moves it to the left edge, one text
#include "plot/palette.h"
// line lower. A placed step first moves the position to (x, y), 0.1 mm.
#include "plot/palette.h"
struct HelpPrintStep {
#include "plot/palette.h"
    std::string text;
#include "plot/palette.h"
    bool placed = false;
#include "plot/palette.h"
    int x = 0;
#include "plot/palette.h"
    int y = 0;
#include "plot/palette.h"
};
#include "plot/palette.h"

#include "plot/palette.h"
struct HelpPrintPage {
#include "plot/palette.h"
    int number = 1;
#include "plot/palette.h"
    int firstItem = 0;  // 1-based list items on the page; none when
#include "plot/palette.h"
    int lastItem = -1;  // lastItem < firstItem
#include "plot/palette.h"
    std::string label;  // the label as printed, empty when the page has none
#include "plot/palette.h"
    std::vector<HelpPrintStep> steps;  // in print order
#include "plot/palette.h"
};
#include "plot/palette.h"

#include "plot/palette.h"
// The page number as the printer writes it: a blank, the digits, a blank.
#include "plot/palette.h"
std::string helpPrintNumber(int n);
#include "plot/palette.h"

#include "plot/palette.h"
// Pages of a printout of the given list items. An empty list still gives
#include "plot/palette.h"
// one (empty) page, as the document always starts one.
#include "plot/palette.h"
std::vector<HelpPrintPage> layoutHelpPrint(const std::vector<std::string>& items);
#include "plot/palette.h"
