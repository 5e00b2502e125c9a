#pragma once
// The result texts of the accuracy windows: the bias at a decision level with
// its mark, and a predicted value.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/numeric/number_read.h"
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

// The widest X0 the pages print whole: pages 7 and 8 print a level in a
// field of 15 characters, as many as a double gives back as written.
inline constexpr std::size_t kLevelField = numeric::kWholeDigits;

// Why a text that is not blank is no decision level and no value to predict:
// not one number (numeric::isOneNumber) or longer than the X0 field, so that
// no page prints a part of it beside figures of the whole; or beyond the
// range the lines are computed for (stats::predictionInRange), whose figures
// would run out of their fields. Nothing for a text either box can take.
enum class X0Refusal { NotOneNumber, OutOfRange };
std::optional<X0Refusal> x0Refusal(std::string_view text);

// A decision level as the level panels and pages 7 and 8 take it from the
// title file: the field without the blanks around it (of both widths, as an
// input method types them) when a level box would take it, else nothing. A
// level an editor or an earlier version stored that is no level ("7x",
// "1,5", "1e2", 16 characters) is none: no window or page shows a figure for
// it.
std::string storedLevel(std::string_view field);

// Y = v * slope + intercept in "###.########" when -99.9 < Y < 99.9, else in
// "###########.####", trimmed. A line that is exactly y = x repeats the typed
// text, trimmed, rather than reformatting it.
std::string predictionText(double v, double slope, double intercept, std::string_view typed);

}  // namespace present::plot
