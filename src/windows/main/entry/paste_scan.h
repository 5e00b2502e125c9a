#pragma once
// Clipboard text taken in as one column of values or as X,Y pairs. Pure: the
// window code shows the messages, stores the values and fills the list.
//
// Lines end with CR LF, LF alone, or (the last one) with nothing. The
// separators of a two-column line are TAB, blank and comma, each counting by
// itself; a one-column text may hold none in its first line, a two-column
// text exactly one in every line that is not empty.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "windows/main/entry/value_check.h"

namespace windows::main::entry {

inline constexpr int PASTE_MAX_VALUES = 40000;

enum class PasteKind { OneColumn, TwoColumns };

// The clipboard text with its leading blanks removed; `blank` when nothing
// but blanks (or nothing) was there.
struct PasteText {
    bool blank = true;
    std::string text;  // leading blanks removed, nothing else changed
};
PasteText pasteText(std::string_view clipboard);

// Separators (TAB, blank, comma) before the first LF of the text.
int firstLineSeparators(std::string_view text);
// True when a first line with that many separators has the shape of the kind.
bool shapeAccepted(PasteKind kind, int separators);
// "（n元配列です） ": the column count a line with `separators` shows.
std::string columnNote(int separators);

enum class PasteEnd {
    Taken,      // values found and all passed
    Shape,      // a line has not the shape of the kind (two columns)
    Refused,    // a value failed the value check
    NoValue,    // no value at all
    Cancelled,  // the poll asked to stop
};

struct PasteScan {
    PasteEnd end = PasteEnd::NoValue;
    int separators = 0;  // Shape: separators of the refused line
    ValueFault fault = ValueFault::None;
    int found = 0;        // values (one column) or pairs found before the cap
    bool capped = false;  // more than 40,000 found: only the first 40,000 kept
    int decimals = 0;     // decimals of the last value tested (Taken only)
    // Trimmed values, 0-based, at most 40,000 each; `y` is empty for one column.
    std::vector<std::string> x, y;
};

// Progress in percent of the current pass (0..100); true asks to stop. It is
// called once per line and pass, so callers keep it cheap.
using PastePoll = std::function<bool(int percent)>;

// Cuts the text (as returned by pasteText, first line already accepted) into
// values, tests them in the order of the kind (two columns: every X value,
// then every Y value) and keeps the first 40,000.
PasteScan scanPaste(std::string_view text, PasteKind kind, const PastePoll& poll = {});

// Data-list rows 1..n from two 1-based columns (a missing entry is empty).
std::vector<std::string> buildListRows(const std::vector<std::string>& x, const std::vector<std::string>& y, int n,
                                       const PastePoll& poll = {});

}  // namespace windows::main::entry
