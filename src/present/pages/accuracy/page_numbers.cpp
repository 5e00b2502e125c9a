/*
 * Reads scale texts as doubles and turns doubles into label texts. Both label builders format
 * through inMask, so a scale without a mask yields blank labels rather than an error. The X labels
 * are interpolated between their own formatted ends, the symmetric Y labels from the bare step.
 */
#include "present/pages/accuracy/page_numbers.h"

#include <cmath>

#include "core/numeric/number_format.h"
#include "core/numeric/number_read.h"
#include "core/numeric/rounding.h"

namespace present::pages::accuracy {

double pageValue(std::string_view text) { return numeric::readValue(text, numeric::Overflow::SignedInfinity); }

double roundedTo(double v, int d)
{
    if (d < 0 || d > 4 || !std::isfinite(v)) return v;
    return numeric::roundR(v, d);
}

QString inMask(double v, int d, bool y)
{
    const auto mask = y ? numeric::yMask(d) : numeric::xMask(d);
    // A value that overflowed to an infinity leaves its label empty.
    if (!mask || !std::isfinite(v)) return {};
    return QString::fromStdString(numeric::formatPicture(v, *mask));
}

std::vector<QString> xLabelTexts(std::string_view minText, std::string_view maxText, double divisions, int decimals)
{
    // A count outside 0..100, NaN included, falls to 0 and leaves one label, the minimum.
    const int n = divisions >= 0 && divisions <= 100 ? int(divisions) : 0;
    std::vector<QString> out(std::size_t(n) + 1);
    if (!numeric::xMask(decimals)) return out;
    const QString lo = inMask(pageValue(minText), decimals, false);
    const QString hi = inMask(pageValue(maxText), decimals, false);
    // Reading the ends back ties the inner ticks to what is printed: ends shown as 0.0 and 10.0
    // with 4 divisions step by 2.5, even if the maximum was typed as 10.04.
    const double loBack = pageValue(lo.toStdString()), hiBack = pageValue(hi.toStdString());
    const double step = divisions != 0 ? double(((long double)hiBack - loBack) / divisions) : 0.0;
    out.front() = lo;
    if (n > 0) out.back() = hi;
    for (int k = 1; k < n; ++k) out[std::size_t(k)] = inMask(double((long double)step * k + loBack), decimals, false);
    return out;
}

std::vector<QString> symmetricLabelTexts(double step, int divisions, int decimals)
{
    std::vector<QString> out;
    if (divisions <= 0 || divisions > 100) return out;
    for (int j = -divisions; j <= divisions; ++j) {
        // The literal zero keeps the middle label when step is infinite, as infinity times 0 would
        // be NaN and print blank.
        const long double v = j == 0 ? 0.0L : (j > 0 ? 0 + (long double)step * j : 0 - (long double)step * -j);
        out.push_back(inMask(double(v), decimals, true));
    }
    return out;
}

}  // namespace present::pages::accuracy
