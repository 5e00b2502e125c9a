#pragma once
#include "present/plot/palette.h"
// Page layout of the printed help text. Pure: it decides which list line
// goes on which page and where the page labels go; the printer code only
// walks the steps and draws them.
#include <string>
#include <vector>

inline constexpr const char* kHelpPrintDocumentName = "PRINTER";
inline constexpr const char* kHelpPrintFontFace = present::plot::kMinchoFace;
inline constexpr int kHelpPrintFontPoints = 12;
inline constexpr const char* kHelpPrintLinePrefix = "     ";  // five blanks
// Every multiple of this line number opens a new page (except the last line).
inline constexpr int kHelpPrintPageBreakEvery = 64;
// Page 1 carries its label at the right of the band of its first line,
// in 0.1 mm from the top left of the printable area.
inline constexpr int kHelpPrintFirstLabelX = 1750;
inline constexpr int kHelpPrintFirstLabelY = 5;
// Later pages open with a label line of this many blanks before "page:".
inline constexpr int kHelpPrintLabelIndent = 84;

// One print of a text followed by a line break. Text output goes on from
// the current position; a line break moves it to the left edge, one text
// line lower. A placed step first moves the position to (x, y), 0.1 mm.
struct HelpPrintStep {
    std::string text;
    bool placed = false;
    int x = 0;
    int y = 0;
};

struct HelpPrintPage {
    int number = 1;
    int firstItem = 0;                 // 1-based list items on the page; none when
    int lastItem = -1;                 // lastItem < firstItem
    std::string label;                 // the label as printed, empty when the page has none
    std::vector<HelpPrintStep> steps;  // in print order
};

// The page number as the printer writes it: a blank, the digits, a blank.
std::string helpPrintNumber(int n);

// Pages of a printout of the given list items. An empty list still gives
// one (empty) page, as the document always starts one.
std::vector<HelpPrintPage> layoutHelpPrint(const std::vector<std::string>& items);
