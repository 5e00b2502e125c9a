#pragma once
// The texts the graph window writes into its list and boxes, built apart from
// the window: the guide rows and outlier rows of LIST2, the guide texts the
// scale checks read, and the scale-box texts. Trailing blanks belong to the
// texts.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/stats/graph_figures.h"

namespace windows::graph {

// Trailing blanks of the list rows, which the two redraws write differently.
struct ListTails {
    std::array<int, 4> guide;  // after the tails of guide rows 1..4
    int outlier;               // after " )" of an outlier row
    int none;                  // after "外れ値はありません"
};
inline constexpr ListTails kPlainTails{{31, 31, 28, 49}, 46, 71};
inline constexpr ListTails kRecomputeTails{{36, 36, 33, 54}, 45, 64};

// A guide value in the guide picture of d (one decimal more than the data),
// or with `places` decimals where that is more, untrimmed; nothing for a d
// outside 0..4.
std::optional<std::string> guideText(double v, int decimals, int places = 0);

// The four guide rows: smallest and largest mean ("Ｘ1とＸ2" heads for
// duplicate measurements), largest absolute difference, and the outlier line
// (four times the mean absolute difference) with the decimals it is judged
// at. Empty for a d outside 0..4.
std::vector<std::string> guideRows(const stats::DiffGuides& g, int decimals, bool duplicates, const ListTails& tails);

// The row of the k-th outlier, pair `pair` with difference `diff` (shown
// rounded to d + 1 decimals, or to the fewest more at which it reads
// non-zero: an outlier's difference reaches a line above 0).
std::string outlierRow(int k, int pair, double diff, int decimals, const ListTails& tails);
// The row that says there is none.
std::string noOutlierRow(const ListTails& tails);

// A scale box's text: the value in the X picture of d, trimmed; nothing for
// a d outside 0..4.
std::optional<std::string> scaleBoxText(double v, int decimals);
// The largest residual, rounded to 3 decimals, in "########.### ", trimmed.
std::string largestResidualText(double largest);

}  // namespace windows::graph
