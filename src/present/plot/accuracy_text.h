#pragma once
// The result texts of the accuracy windows: the bias at a decision level with
// its mark, and a predicted value.
#include <string>
#include <string_view>

#include "core/stats/line_fits.h"

namespace present::plot {

// The criterion as the windows show it and the title file stores it: "2.0"
// or "5.0".
const char* biasCriterionText(stats::BiasCriterion c);

// Whether a bias is strictly above the criterion's value ("2.0" or "5.0"):
// the one judgement of the windows' mark and the pages' verdict. A bias equal
// to the criterion is not above it.
bool biasAboveCriterion(double bias, std::string_view criterion);

// B in "######.##", trimmed, then " ↑" when the value the text shows is
// strictly above the criterion's value. An overflowing bias shows as "%"
// and its number, and that number is what is compared.
std::string biasResultText(double bias, std::string_view criterion);

// A decision level as the level panels and pages 7 and 8 take it from the
// title file: the field without the blanks around it when it is one number
// as a number box reads one, else nothing. A level an editor or an earlier
// version stored that is no number ("7x", "1,5") is no level: no window or
// page shows a figure for it.
std::string storedLevel(std::string_view field);

// Y = v * slope + intercept in "###.########" when -99.9 < Y < 99.9, else in
// "###########.####", trimmed. A line that is exactly y = x repeats the typed
// text, trimmed, rather than reformatting it.
std::string predictionText(double v, double slope, double intercept, std::string_view typed);

}  // namespace present::plot
