#pragma once
// What the data-entry handlers share: the value-text slots of the data set,
// the data list, the controls they reset and the texts they show.
#include <string>
#include <string_view>
#include <vector>

#include "windows/main/form/main_form.h"

namespace windows::main::entry {

using windows::main::form::MainForm;

// Slots 1..MAX_PAIRS (+1) of a text column; reading past the end gives "".
const std::string& slot(const std::vector<std::string>& v, int i);
void setSlot(std::vector<std::string>& v, int i, std::string s);
// Every slot empty, room for all of them.
void emptyColumn(std::vector<std::string>& v);
// The same but for slots 1..n, which the caller is about to write: a column
// filled with n texts is not emptied first only to be overwritten. There is
// room for n slots beyond MAX_PAIRS too: an opened file lists its headings
// and comments beside its 40,000 pairs until the calculation leaves them out.
void emptyColumnBeyond(std::vector<std::string>& v, size_t n);
// Consecutive slots from 1 whose text is not blank, at most MAX_PAIRS.
int leadingFilled(const std::vector<std::string>& v);

// LIST1 rebuilt with the rows of pairs 1..n from X_TEXT and Y_TEXT.
void rebuildList(MainForm& m, int n);

// New data replace the data set: no file is named any more, the last
// calculation is no longer theirs (Session::forgetCalculation) and the entry
// boxes EDIT1 and EDIT2 are empty.
void forgetFileAndResults(MainForm& m);

// The new data set: no pairs, no file (nor the lines it kept), no
// correlation, an empty list.
void emptyDataSet(MainForm& m);

// The main window's boxes as a new data set leaves them: no file shown, λ
// and the axis names back, scale boxes empty; λ, the titles, the scales and
// the commands on them locked until the next calculation.
void resetMainBoxes(MainForm& m);

// The COMBO1 entry shown, trimmed, is not empty.
bool divisionChosen(MainForm& m);

// Switches TIMER1 on (it brings the idle indicator back once).
void startIndicatorTimer(MainForm& m);

// The save offer of the paste commands (Yes saves, No puts the opened files
// back from the snapshots); false when the user cancelled.
bool offerToSave(MainForm& m);

// Message box owned by the main window, OK button and information icon.
void inform(MainForm& m, std::string_view text, std::string_view title);

inline constexpr std::string_view NO_TEXT = "  No.";
inline constexpr std::string_view AXIS_X = "X-axis";
inline constexpr std::string_view AXIS_Y = "Y-axis";
inline constexpr std::string_view LAMBDA_DEFAULT = "1.00";

}  // namespace windows::main::entry
