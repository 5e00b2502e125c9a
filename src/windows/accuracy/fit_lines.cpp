/*
 * Collects the session's pairs into x and y and fits both lines to them with the session's lambda.
 * With AllPairs the session is only read; with KeptPairs the listed outliers are dropped, and the
 * session's reduced table and count are rewritten on the way. The session's tables number pairs
 * from row 1, while x and y start at 0.
 */
#include "windows/accuracy/fit_lines.h"

#include <algorithm>
#include <span>
#include <vector>

#include "core/numeric/lambda_text.h"
#include "core/records/session.h"
#include "core/stats/kept_pairs.h"

namespace windows::accuracy {

using records::OutlierSet;
using records::Session;

FitSource evaluationSource(const Session& s)
{
    return s.outliers.EVAL_OUTLIERS_REMOVED ? FitSource::KeptPairs : FitSource::AllPairs;
}

stats::LineFit FIT_LINES(Session& s, FitSource source)
{
    // A negative count becomes 0, as the casts to size_t below would otherwise turn it into a huge
    // length.
    const int n = std::max(s.data.PAIR_COUNT, 0);
    const auto& table = s.data.PAIR_TABLE;
    auto pair = [&](int i) -> std::array<double, 2> {
        return static_cast<std::size_t>(i) < table.size() ? table[static_cast<std::size_t>(i)]
                                                          : std::array<double, 2>{0.0, 0.0};
    };
    std::vector<double> x, y;
    if (source == FitSource::AllPairs) {
        x.resize(static_cast<std::size_t>(n));
        y.resize(static_cast<std::size_t>(n));
        for (int i = 1; i <= n; ++i) {
            const auto p = pair(i);
            x[static_cast<std::size_t>(i - 1)] = p[0];
            y[static_cast<std::size_t>(i - 1)] = p[1];
        }
    } else {
        OutlierSet& o = s.outliers;
        // Entries 1..count of the list, as far as the list holds them.
        std::span<const int> listed;
        // Element 0 is not an entry, so a list of one element names no outlier. With 4 elements
        // and a count of 7, entries 1 to 3 are taken.
        if (o.EVAL_OUTLIER_LIST.size() > 1 && o.EVAL_OUTLIER_COUNT > 0)
            listed = std::span<const int>(o.EVAL_OUTLIER_LIST)
                         .subspan(1, std::min(static_cast<std::size_t>(o.EVAL_OUTLIER_COUNT),
                                              o.EVAL_OUTLIER_LIST.size() - 1));
        const std::vector<int> kept = stats::keptPairNumbers(n, listed);
        // Every entry written once: the kept pairs, then zeros past them (a
        // table of the same size is not cleared first).
        auto& table1 = o.REDUCED_PAIR_TABLE;
        table1.resize(static_cast<std::size_t>(n) + 1);
        table1[0] = {0.0, 0.0};
        x.resize(kept.size());
        y.resize(kept.size());
        // With n = 5 and kept = 1, 3, 4, rows 1 to 3 take those pairs and rows 4 and 5 become zero
        // below.
        for (std::size_t row = 0; row < kept.size(); ++row) {
            const auto p = pair(kept[row]);
            table1[row + 1] = p;
            x[row] = p[0];
            y[row] = p[1];
        }
        std::fill(table1.begin() + static_cast<std::ptrdiff_t>(kept.size()) + 1, table1.end(),
                  std::array<double, 2>{0.0, 0.0});
        o.REDUCED_COUNT = static_cast<int>(kept.size());
    }
    return stats::fitLines(x, y, numeric::lambdaValue(s.stats.LAMBDA_TEXT));
}

}  // namespace windows::accuracy
