#include "windows/evaluation/eval_figures.h"

#include <algorithm>
#include <cmath>

#include "core/numeric/cp932.h"
#include "core/numeric/number_format.h"
#include "core/numeric/number_read.h"
#include "core/numeric/rounding.h"
#include "core/numeric/text.h"
#include "core/numeric/written.h"
#include "core/stats/axis_scale.h"
#include "present/scale_rules.h"

namespace windows::evaluation {

namespace {

using numeric::roundR;

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

std::string trimmedPicture(double v, std::string_view picture)
{
    return numeric::trim(numeric::formatPicture(v, picture));
}

// A stored text overrides the computed scale when it is not blank; `nonZero`
// also refuses a 0. A value the run cannot use reads as not stored, as the
// window's boxes and the graph window read it: a number no box of d decimals
// can show (one too large to hold included), and an interval d decimals show
// as 0. Such a text comes from a side file another editor wrote and must not
// end every run; an overflow in the run's own figures still does.
std::optional<double> storedOverride(const std::string& text, int d, bool nonZero)
{
    const std::optional<double> v = present::scale::storedValue(text, d);
    if (!v || (nonZero && roundR(*v, d) == 0.0)) return std::nullopt;
    return v;
}

// A step that rounds to nothing takes the fallback, unless the values are
// too small for it (stats::zeroStepFallback).
double stepOrDefault(double step, double extent, double largest, int d, int divisions)
{
    return step != 0.0 ? step : stats::zeroStepFallback(extent, largest, d, divisions);
}

}  // namespace

int bootSeed(int minute, int second, bool reduced) { return reduced ? minute * 100 + second : second * 100 + minute; }

DiffScales differenceScales(const DiffPass& p, int d, double unit, int xDivisions, int yDivisions,
                            const DiffStored& stored)
{
    DiffScales s;
    const double meanMin = roundR(p.meanMin, 4), meanMax = roundR(p.meanMax, 4);
    const double c = xDivisions;
    s.xMin = roundR(meanMin, d);
    // Rounded up past the smallest mean (below zero, or a half unit above
    // it), the axis would leave it out: the mean as drawn, not its guide,
    // which four places round up too (0.78935 reads 0.7894).
    if (s.xMin > p.meanMin + 1e-9 * std::max(1.0, std::fabs(p.meanMin)))
        s.xMin = roundR(s.xMin - std::pow(10.0, -d), d);
    if (auto v = storedOverride(stored.graphXMin, d, false)) s.xMin = *v;
    if (auto v = storedOverride(stored.evalXMin, d, false)) s.xMin = *v;
    const double e = roundR(meanMax + unit, d);
    const double first = roundR((e - s.xMin) / c, d);
    s.xStep = stepOrDefault(roundR((e + first - s.xMin) / c, d), e - s.xMin,
                            std::max(std::fabs(meanMin), std::fabs(meanMax)), d, xDivisions);
    // The nearest unit can end the divisions short of the largest mean: the
    // step is then rounded up.
    if (xDivisions > 0 && std::isfinite(p.meanMax) && !stats::reaches(s.xStep, xDivisions, p.meanMax - s.xMin))
        s.xStep = stats::intervalAtLeast((p.meanMax - s.xMin) / c, d);
    // A stored interval of 0 would collapse the axis: it counts as not stored.
    if (auto v = storedOverride(stored.graphXStep, d, true)) s.xStep = *v;
    if (auto v = storedOverride(stored.evalXStep, d, true)) s.xStep = *v;
    s.xMax = roundR(s.xMin + s.xStep * c, d);

    const double dd = yDivisions;
    const double lo = roundR(roundR(p.diffMin, d), d);
    const double hi = roundR(roundR(p.diffMax, d) + unit, d);
    const double h0 = std::fabs(hi) > std::fabs(lo) ? std::fabs(hi) : std::fabs(lo);
    const double t0 = std::fabs(roundR(h0 / dd, d));
    const double largest = std::max(std::fabs(p.diffMin), std::fabs(p.diffMax));
    s.yStep = stepOrDefault(roundR((h0 + t0 + t0) / dd, d), h0, largest, d, yDivisions);
    if (yDivisions > 0 && std::isfinite(largest) && !stats::reaches(s.yStep, yDivisions, largest))
        s.yStep = stats::intervalAtLeast(largest / dd, d);
    if (auto v = storedOverride(stored.graphYStep, d, true)) s.yStep = *v;
    if (auto v = storedOverride(stored.evalYStep, d, false)) s.yStep = *v;
    s.halfRange = s.yStep * dd;
    return s;
}

std::string diffXMaxGuide(const DiffPass& p)
{
    std::string t = numeric::numberText(roundR(p.meanMax, 4));
    if (!t.empty() && t[0] == '.') t.insert(t.begin(), '0');
    return t;
}

std::string fourMeanRow(const stats::OutlierLine& line)
{
    return "差の割合の平均値×４|  " + numeric::trim(numeric::formatPlaces(line.value, "######.###", line.places)) +
           blanks(50);
}

std::string outlierRow(int k, int pairNo, double rel)
{
    // A pair marked beside a line below a thousandth has a ratio that small
    // too: it is listed with the places that show it, never as 0.000.
    const int places = numeric::decimalsShowing(rel, 3);
    return cp932::leftBytes("外れ値 " + numeric::numberText(k) + blanks(25), 19) + " |  " + "sample No." +
           numeric::str(pairNo) + " ( 差の割合：" +
           numeric::trim(numeric::formatPlaces(roundR(rel, places), "######.###", places)) + " )" + blanks(44);
}

std::string noOutlierRow() { return "外れ値はありません" + blanks(58); }

ResidualXScale residualXScale(const std::string& mainXMin, const std::string& mainXMax, int mainDivisions,
                              const std::string& storedMin, const std::string& storedInterval,
                              const std::string& storedIndex, std::span<const std::string> divisionItems, int d)
{
    ResidualXScale s;
    // The scale texts the main window formatted.
    s.min = numeric::val(numeric::trim(mainXMin));
    s.max = numeric::val(numeric::trim(mainXMax));
    s.divisions = mainDivisions;
    if (auto v = storedOverride(storedMin, d, false)) s.min = *v;
    if (auto i = present::scale::storedItem(storedIndex, divisionItems.size())) {
        // The list's own item.
        s.divisions = static_cast<int>(numeric::val(numeric::trim(divisionItems[static_cast<std::size_t>(*i)])));
        if (auto v = storedOverride(storedInterval, d, true)) s.max = s.min + *v * s.divisions;
    }
    return s;
}

ResidualGuides residualGuides(double xiMin, double xiMax, double eExtreme, int d)
{
    ResidualGuides g;
    const auto xiText = [d](double v) {
        // Rounded once, to the d + 1 decimals it is written with: taken to
        // one decimal first, 0.146 of data in thousandths would read 0.1000.
        const auto text = numeric::formatPicture(roundR(v, d + 1), numeric::guideMask(d).value_or("########.#"));
        return numeric::trim(text);
    };
    g.xiMin = xiText(xiMin);
    g.xiMax = xiText(xiMax);
    g.eExtreme = trimmedPicture(roundR(roundR(eExtreme, 4), 3), "########.###");
    const std::string tail = blanks(32);
    g.rows[0] = "残差ﾌﾟﾛｯﾄXiの最小値 |  " + g.xiMin + " ( 残差ﾌﾟﾛｯﾄ:Ｘ軸の最小値 )" + tail;
    g.rows[1] = "残差ﾌﾟﾛｯﾄXiの最大値 |  " + g.xiMax + " ( 残差ﾌﾟﾛｯﾄ:Ｘ軸の最大値 )" + tail;
    g.rows[2] = "残差の最大値        |  " + g.eExtreme + " ( 残差ﾌﾟﾛｯﾄ:Ｙ軸の最大値 )" + tail;
    return g;
}

HeaderTexts headerTexts(double r, const std::string& signif, int n, const std::string& lambdaText, double intercept,
                        double slope)
{
    HeaderTexts h;
    h.r = numeric::formatPicture(r, "相関係数 ：###.####") + " " + signif;
    h.n = "        N =" + numeric::str(n);
    h.lambda = "直線関係式 ( λ= " + numeric::trim(lambdaText) + " ) ：";
    h.line = "       y' = " + numeric::formatPicture(intercept, "#######.####") +
             numeric::formatPicture(slope, "+#######.####") + " x'";
    return h;
}

std::string replicationsText(int replications)
{
    return numeric::formatPicture(replications, "BOOTSTRAP Replications ： #####");
}

LimitTexts limitTexts(double se, double lower, double upper)
{
    LimitTexts t;
    const auto ends = numeric::formatApart(lower, upper, "+######.###");
    t.interval = "  95% Confidence interval :  " + numeric::trim(ends[0]) + " ～ " + numeric::trim(ends[1]);
    t.se = "  S.E. ： " + numeric::trim(numeric::formatShowing(se, "######.###"));
    return t;
}

Verdict slopeVerdict(double lower, double upper)
{
    const bool inside = numeric::atLeast(1.0, lower) && numeric::atLeast(upper, 1.0);
    return {inside ? "( 比例系統誤差：誤差なし )" : "( 比例系統誤差：誤差あり )", !inside};
}

Verdict interceptVerdict(double lower, double upper)
{
    const bool inside = numeric::atLeast(0.0, lower) && numeric::atLeast(upper, 0.0);
    return {inside ? "( 一定系統誤差：誤差なし )" : "( 一定系統誤差：誤差あり )", !inside};
}

bool correlationCaution(bool accuracyOn, double r) { return accuracyOn && numeric::atLeast(r, numeric::sng(0.975)); }

}  // namespace windows::evaluation
