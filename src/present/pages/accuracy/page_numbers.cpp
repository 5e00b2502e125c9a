#include "present/pages/accuracy/page_numbers.h"

#include <cmath>
#include <limits>

#include "core/numeric/number_format.h"
#include "core/numeric/number_read.h"
#include "core/numeric/rounding.h"
#include "core/numeric/text.h"

namespace present::pages::accuracy {

double NumberModel::read(std::string_view text) const
{
    return numeric::readValue(text, numeric::Overflow::SignedInfinity,
                              single() ? numeric::Digits::Implied : numeric::Digits::Nearest);
}

double NumberModel::store(long double v) const { return single() ? double(stats::storeAs<float>(v)) : double(v); }

std::vector<stats::PagePair> NumberModel::storePairs(std::vector<stats::PagePair> pairs) const
{
    if (single())
        for (auto& p : pairs) p = {store(p[0]), store(p[1])};
    return pairs;
}

double NumberModel::rounded(double v, int d) const
{
    if (d < 0 || d > 4 || !std::isfinite(v)) return store(v);
    return store(numeric::roundR(v, d));
}

QString NumberModel::inMask(double v, int d, bool y) const
{
    const auto mask = y ? numeric::yMask(d) : numeric::xMask(d);
    // A value stored as an infinity after an overflow leaves its label empty.
    if (!mask || !std::isfinite(v)) return {};
    const std::string t = single() ? numeric::formatPictureSingle(float(v), *mask) : numeric::formatPicture(v, *mask);
    return QString::fromStdString(t);
}

std::vector<QString> xLabelTexts(const NumberModel& m, std::string_view minText, std::string_view maxText,
                                 double divisions, int decimals)
{
    const int n = divisions >= 0 && divisions <= 100 ? int(divisions) : 0;
    std::vector<QString> out(std::size_t(n) + 1);
    if (!numeric::xMask(decimals)) return out;
    // The ends are formatted from their double values on both media.
    const NumberModel asDouble{Numbers::Double};
    const QString lo = asDouble.inMask(m.read(minText), decimals, false);
    const QString hi = asDouble.inMask(m.read(maxText), decimals, false);
    const double loBack = m.read(lo.toStdString()), hiBack = m.read(hi.toStdString());
    const double step = divisions != 0 ? m.store(((long double)hiBack - loBack) / divisions) : 0.0;
    out.front() = lo;
    if (n > 0) out.back() = hi;
    for (int k = 1; k < n; ++k)
        out[std::size_t(k)] = m.inMask(m.store((long double)step * k + loBack), decimals, false);
    return out;
}

std::vector<QString> symmetricLabelTexts(const NumberModel& m, double step, int divisions, int decimals)
{
    std::vector<QString> out;
    if (divisions <= 0 || divisions > 100) return out;
    for (int j = -divisions; j <= divisions; ++j) {
        const long double v = j == 0 ? 0.0L : (j > 0 ? 0 + (long double)step * j : 0 - (long double)step * -j);
        out.push_back(m.inMask(m.store(v), decimals, true));
    }
    return out;
}

}  // namespace present::pages::accuracy
