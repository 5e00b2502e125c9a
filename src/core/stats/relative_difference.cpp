#include "core/stats/relative_difference.h"

#include <cmath>

#include "core/stats/eval_pass.h"

namespace stats {

template <class Real, class Eval>
DiffPass differencePassAs(std::span<const std::array<double, 2>> pairs, std::span<double> mean,
                          std::span<double> diff, std::span<double> rel)
{
    DiffPass p;
    Real relSum = 0, halfSq = 0;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const Eval x = static_cast<Real>(pairs[i][0]), y = static_cast<Real>(pairs[i][1]);
        const Real m = storeAs<Real>((x + y) / Eval(2));
        const Real d = storeAs<Real>(y - x);
        const Real r = x != 0 ? storeAs<Real>(std::fabs(Eval(d)) / x) : Real(0);
        mean[i] = m;
        diff[i] = d;
        rel[i] = r;
        if (m > p.meanMax) p.meanMax = m;
        if (m < p.meanMin) p.meanMin = m;
        if (d > p.diffMax) p.diffMax = d;
        if (d < p.diffMin) p.diffMin = d;
        relSum = storeAs<Real>(Eval(relSum) + std::fabs(Eval(r)));
        halfSq = storeAs<Real>(Eval(halfSq) + Eval(d) * Eval(d) / Eval(2));
    }
    p.relSum = relSum;
    p.halfSqSum = halfSq;
    if (!pairs.empty()) p.meanRel = storeAs<Real>(Eval(relSum) / Eval(pairs.size()));
    return p;
}

template DiffPass differencePassAs<double, double>(std::span<const std::array<double, 2>>, std::span<double>,
                                                   std::span<double>, std::span<double>);
template DiffPass differencePassAs<float, long double>(std::span<const std::array<double, 2>>, std::span<double>,
                                                       std::span<double>, std::span<double>);
template DiffPass differencePassAs<float, double>(std::span<const std::array<double, 2>>, std::span<double>,
                                                  std::span<double>, std::span<double>);

DiffPass differencePass(std::span<const std::array<double, 2>> pairs, std::span<double> mean, std::span<double> diff,
                        std::span<double> rel)
{
    return differencePassAs<double, double>(pairs, mean, diff, rel);
}

bool isRelDiffOutlier(double rel, double meanRel) { return rel != 0.0 && std::fabs(rel) >= 4.0 * meanRel; }

std::vector<int> relDiffOutliers(std::span<const double> rel, double meanRel)
{
    std::vector<int> out;
    for (std::size_t i = 0; i < rel.size(); ++i)
        if (isRelDiffOutlier(rel[i], meanRel)) out.push_back(static_cast<int>(i) + 1);
    return out;
}

}  // namespace stats
