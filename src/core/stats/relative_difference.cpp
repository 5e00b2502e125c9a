#include "core/stats/relative_difference.h"

#include <cmath>

#include "core/numeric/written.h"
#include "core/stats/double_order.h"
#include "core/stats/exact_sum.h"

namespace stats {

DiffPass differencePass(std::span<const std::array<double, 2>> pairs, std::span<double> mean, std::span<double> diff,
                        std::span<double> rel)
{
    DiffPass p;
    ExactSum relSum;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const double x = pairs[i][0], y = pairs[i][1];
        const double m = (x + y) / 2;
        const double d = y - x;
        // A size against a size: a pair below zero lists the ratio it is judged by.
        // The ratio of the written values, so that pairs whose ratios are
        // equal as written (0.110 to 0.100, 0.220 to 0.200) get one double.
        const double r = x != 0 ? numeric::Written::relativeDifference(y, x) : 0.0;
        mean[i] = m;
        diff[i] = d;
        rel[i] = r;
        if (m > p.meanMax) p.meanMax = m;
        if (m < p.meanMin) p.meanMin = m;
        if (d > p.diffMax) p.diffMax = d;
        if (d < p.diffMin) p.diffMin = d;
        relSum.add(std::fabs(r));
        p.halfSquares.add(y, x);
    }
    p.relSum = relSum.value();
    if (!pairs.empty()) p.meanRel = relSum.mean(pairs.size());
    p.fourMeanRel = relDiffLine(p.meanRel);
    return p;
}

OutlierLine relDiffLine(double meanRel) { return printedLine(4.0 * meanRel, 3); }

bool isRelDiffOutlier(double rel, const OutlierLine& line)
{
    if (rel == 0.0 || line.value == 0.0) return false;
    switch (doubleOrder(std::fabs(rel), line.value, std::fabs(rel))) {
    case DoubleOrder::Below: return false;
    case DoubleOrder::Above: return true;
    case DoubleOrder::Undecided: break;
    }
    return numeric::atLeast(std::fabs(rel), line.threshold);
}

std::vector<int> relDiffOutliers(std::span<const double> rel, const OutlierLine& line)
{
    std::vector<int> out;
    for (std::size_t i = 0; i < rel.size(); ++i)
        if (isRelDiffOutlier(rel[i], line)) out.push_back(static_cast<int>(i) + 1);
    return out;
}

}  // namespace stats
