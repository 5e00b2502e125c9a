/*
 * Turns computed figures into the finished strings of the graph window's list and boxes, without
 * touching the window or keeping state. Guide and outlier rows both get their numbers through one
 * formatter, whose empty result marks a decimals setting it has no mask for; each caller decides
 * what that means for its row.
 */
#include "windows/graph/graph_texts.h"

#include "core/numeric/cp932.h"
#include "core/numeric/number_format.h"
#include "core/numeric/rounding.h"
#include "core/numeric/text.h"

namespace windows::graph {

namespace {

// A negative count gives no blanks; cast unclamped to size_t it would become a huge length.
std::string blanks(int n) { return std::string(size_t(std::max(0, n)), ' '); }

}  // namespace

std::optional<std::string> guideText(double v, int decimals, int places)
{
    const auto mask = numeric::guideMask(decimals);
    if (!mask) return std::nullopt;
    return numeric::formatPlaces(v, *mask, places);
}

std::vector<std::string> guideRows(const stats::DiffGuides& g, int decimals, bool duplicates, const ListTails& tails)
{
    struct Row {
        const char* head;
        double value;
        const char* tail;
        int places = 0;  // beyond the guide picture's
    };
    // Every head is 25 bytes with its bar at byte 23.
    const Row rows[4] = {
        {duplicates ? "Ｘ1とＸ2の最小平均値  |  " : "ＸとＹの最小平均値    |  ", g.meanMin,
         " (差のﾌﾟﾛｯﾄ:Ｘ軸の最小値)"},
        {duplicates ? "Ｘ1とＸ2の最大平均値  |  " : "ＸとＹの最大平均値    |  ", g.meanMax,
         " (差のﾌﾟﾛｯﾄ:Ｘ軸の最大値)"},
        {"差の絶対値の最大値    |  ", g.absDiffMax, " (差のﾌﾟﾛｯﾄ:Ｙ軸の最大値)"},
        {"差の平均値×４        |  ", g.fourMeanAbsDiff.value, "", g.fourMeanAbsDiff.places},
    };
    std::vector<std::string> out;
    for (int i = 0; i < 4; ++i) {
        const auto text = guideText(rows[i].value, decimals, rows[i].places);
        // The mask depends on decimals alone, so a failure comes at the first row and no partial
        // list is returned.
        if (!text) return {};
        out.push_back(std::string(rows[i].head) + numeric::trim(*text) + rows[i].tail +
                      blanks(tails.guide[size_t(i)]));
    }
    return out;
}

std::string outlierRow(int k, int pair, double diff, int decimals, const ListTails& tails)
{
    // The 19 blanks guarantee enough to cut: 19 bytes plus the 3 blanks below put the bar at byte
    // 23, in line with the guide rows.
    const std::string label = cp932::leftBytes("外れ値 " + numeric::numberText(double(k)) + blanks(19), 19);
    // With decimals 1 and a difference of 0.004, two places would read zero, so three are used.
    const int places = numeric::decimalsShowing(diff, decimals + 1);
    const auto value = guideText(numeric::roundR(diff, places), decimals, places);
    // Without a mask the row is still written, with nothing after the colon.
    return label + "   |  " + "sample No." + numeric::str(pair) + " ( 差：" + (value ? numeric::trim(*value) : "") +
           " )" + blanks(tails.outlier);
}

std::string noOutlierRow(const ListTails& tails) { return "外れ値はありません" + blanks(tails.none); }

std::optional<std::string> scaleBoxText(double v, int decimals)
{
    const auto t = numeric::formatX(v, decimals);
    if (!t) return std::nullopt;
    return numeric::trim(*t);
}

std::string largestResidualText(double largest)
{
    return numeric::trim(numeric::formatPicture(numeric::roundR(largest, 3), "########.### "));
}

}  // namespace windows::graph
