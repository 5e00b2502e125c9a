#pragma once
// The one sum behind every figure the program prints: means, sums of squares
// and products, residuals, differences.
//
// A figure is printed as its exact value rounded half away from zero, so a
// mean that is an exact tie (5,000 values adding up to 700,725.0, mean
// 140.145) must come out as the double nearest the tie, not 140.14499999...
// as a sum taken term by term in doubles gives from 2,000 pairs or so on.
//
// While every value added is the double nearest a decimal of at most four
// places (as every value the entry, the paste and the files accept is), the
// values are summed as whole numbers of that last place, exactly; the sum is
// then the double nearest the exact decimal sum and a mean the double nearest
// the exact mean (one rounding). Once a value is no such decimal (a squared
// deviation, a ratio), the sum goes on compensated (Neumaier), whose result
// is the sum of the doubles added, to within a rounding or two of it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/numeric/rounding.h"

namespace stats {

class ExactSum {
public:
    // Every value of a column passes here, so the common case is inline: a
    // value at the places already in use, or a sum no longer exact.
    void add(double v)
    {
        if (compensating_) addCompensated(v);
        if (exact_) addExactPart(v);
    }
    // a - b, exactly when both are decimals: a difference of two values
    // measured to 0.1 sums as tenths, not as its rounded double.
    void addDifference(double a, double b)
    {
        if (compensating_) {
            addCompensated(a);
            addCompensated(-b);
        }
        if (!exact_) return;
        std::int64_t ka = 0, kb = 0;
        if (bothAtPlaces(a, b, ka, kb)) addScaledDifference(ka, kb);
        else addRescaledDifference(a, b);
    }
    // |a - b| the same way.
    void addAbsDifference(double a, double b)
    {
        // Rounding to the nearest double keeps the order of two decimals, so
        // the doubles' order is the decimals' order. Which of two measured
        // values is the larger is anyone's guess: chosen by a select, which
        // the compiler makes without a branch.
        const bool first = a >= b;
        addDifference(first ? a : b, first ? b : a);
    }

    // The places a sum keeps exactly: every value the entry, the paste and
    // the files accept has at most these.
    static constexpr int kMostPlaces = 4;
    // Whether v is the double nearest k·10^-places (0 <= places <= 4) for a
    // whole k below 2^53 in size, with that k. The double nearest such a
    // decimal is also the double nearest it written at more places.
    static bool wholeAtPlaces(double v, int places, std::int64_t& k)
    {
        const double p = kPowers[places];
        const double t = v * p;
        if (!(std::fabs(t) < kExactWhole)) return false;
        const double whole = numeric::nearestWhole(t);
        // The division rounds once, so this is the double nearest whole·10^-d.
        if (whole / p != v) return false;
        k = static_cast<std::int64_t>(whole);
        return true;
    }

    // wholeAtPlaces() of two values at once: false when either is not at
    // those places.
    static bool bothWholeAtPlaces(double a, double b, int places, std::int64_t& ka, std::int64_t& kb)
    {
        // Two lanes of the compiler's generic vectors, which it maps onto
        // whatever vector unit the processor has (or onto plain doubles):
        // one product, one rounding and one division for both values.
        typedef double Two __attribute__((vector_size(2 * sizeof(double))));
        const Two p = {kPowers[places], kPowers[places]};
        const Two v = {a, b};
        const Two t = v * p;
        const Two rounder = {numeric::kQuickRounder, numeric::kQuickRounder};
        const Two whole = (t + rounder) - rounder;  // quickNearestWhole() of each
        const Two back = whole / p;
        const bool quick =
            (std::fabs(t[0]) < numeric::kQuickWholeBelow) & (std::fabs(t[1]) < numeric::kQuickWholeBelow);
        if (quick & (back[0] == a) & (back[1] == b)) {
            ka = static_cast<std::int64_t>(whole[0]);
            kb = static_cast<std::int64_t>(whole[1]);
            return true;
        }
        if (quick) return false;
        // A value too large for the quick rounding (rare): one at a time.
        std::int64_t wa = 0, wb = 0;
        if (!wholeAtPlaces(a, places, wa) || !wholeAtPlaces(b, places, wb)) return false;
        ka = wa;
        kb = wb;
        return true;
    }

    double value() const;
    // value() / n with one rounding while the sum is exact; 0 for n = 0.
    double mean(std::size_t n) const;

    // The sum of n terms that can be taken again, term(sum, i) adding term i
    // through add, addDifference or addAbsDifference (and nothing else), bit
    // for bit as one ExactSum that took them one by one gives it. While the
    // terms are decimals only their whole numbers are summed: a column of
    // data is summed once, as whole numbers of its last place. Once a term
    // is none, the compensated part is worked out over every term from the
    // first, as it would have been all along.
    struct Total {
        double value = 0;
        double mean = 0;  // value / n as mean() gives it
    };
    template <class Term>
    static Total ofTerms(std::size_t n, Term term)
    {
        ExactSum s;
        s.compensating_ = false;
        for (std::size_t i = 0; i < n && s.exact_; ++i) term(s, i);
        if (!s.exact_) {
            s.compensating_ = true;  // the exact part is left: only the compensated part is taken
            for (std::size_t i = 0; i < n; ++i) term(s, i);
        }
        return {s.value(), s.mean(n)};
    }
    // ofTerms() of the values of a column, as add() of each; two values
    // share the one division that tells whether they are decimals at the
    // places in use.
    static Total ofValues(std::span<const double> values)
    {
        ExactSum s;
        s.compensating_ = false;
        const std::size_t n = values.size();
        for (std::size_t i = 0; i < n && s.exact_;) {
            std::int64_t ka = 0, kb = 0;
            if (i + 1 < n && s.bothAtPlaces(values[i], values[i + 1], ka, kb)) {
                s.addScaled(ka);
                if (s.exact_) s.addScaled(kb);
                i += 2;
            } else {
                s.addExactPart(values[i++]);
            }
        }
        if (!s.exact_) {
            s.compensating_ = true;
            for (const double v : values) s.add(v);
        }
        return {s.value(), s.mean(n)};
    }

private:
    static constexpr double kPowers[kMostPlaces + 1] = {1.0, 10.0, 100.0, 1000.0, 10000.0};
    static constexpr std::int64_t kWholePowers[kMostPlaces + 1] = {1, 10, 100, 1000, 10000};
    // Beyond this a product v·10^d is no longer a whole number held exactly.
    static constexpr double kExactWhole = 9007199254740992.0;  // 2^53

    // Whether v is the double nearest k·10^-places_ for the places in use.
    bool atPlaces(double v, std::int64_t& k) const { return wholeAtPlaces(v, places_, k); }
    // atPlaces() of two values at once, one division for both: false when
    // either is not at the places in use.
    bool bothAtPlaces(double a, double b, std::int64_t& ka, std::int64_t& kb) const
    {
        return bothWholeAtPlaces(a, b, places_, ka, kb);
    }
    void addExactPart(double v)
    {
        std::int64_t k = 0;
        if (atPlaces(v, k)) addScaled(k);
        else addRescaled(v);
    }
    bool scaled(double v, std::int64_t& k);
    void addScaled(std::int64_t k)
    {
        if (__builtin_add_overflow(units_, k, &units_)) exact_ = false;
    }
    void addScaledDifference(std::int64_t ka, std::int64_t kb)
    {
        addScaled(ka);
        if (exact_ && __builtin_sub_overflow(units_, kb, &units_)) exact_ = false;
    }
    // A value that needs more places than those in use, or none of at most
    // four. Inline too, so that a sum that is a local of a loop stays in
    // registers: nothing takes its address.
    void addRescaled(double v);
    void addRescaledDifference(double a, double b);
    void addCompensated(double v)
    {
        const double t = sum_ + v;
        carry_ += std::fabs(sum_) >= std::fabs(v) ? (sum_ - t) + v : (v - t) + sum_;
        sum_ = t;
    }

    // The exact part: the sum in units of 10^-places_.
    bool exact_ = true;
    int places_ = 0;
    std::int64_t units_ = 0;
    // The compensated part, kept all along so that the sum can leave the
    // exact part at any value (but in ofTerms, which can take the terms
    // again).
    bool compensating_ = true;
    double sum_ = 0.0;
    double carry_ = 0.0;
};

// Whether v is the double nearest k·10^-d for some d of at most four places
// (the fewest from the places already in use on); k in units of the places
// in use afterwards.
inline bool ExactSum::scaled(double v, std::int64_t& k)
{
    for (int d = places_; d <= kMostPlaces; ++d) {
        std::int64_t whole = 0;
        if (!wholeAtPlaces(v, d, whole)) {
            // Too large for these places is too large for more.
            if (!(std::fabs(v * kPowers[d]) < kExactWhole)) return false;
            continue;
        }
        if (d > places_) {
            if (__builtin_mul_overflow(units_, kWholePowers[d] / kWholePowers[places_], &units_)) return false;
            places_ = d;
        }
        k = whole;
        return true;
    }
    return false;
}

inline void ExactSum::addRescaled(double v)
{
    std::int64_t k = 0;
    if (scaled(v, k)) addScaled(k);
    else exact_ = false;
}

inline void ExactSum::addRescaledDifference(double a, double b)
{
    std::int64_t ka = 0, kb = 0;
    // b is scaled at the places a may have raised, then a again at b's.
    if (!scaled(a, ka) || !scaled(b, kb) || !scaled(a, ka)) {
        exact_ = false;
        return;
    }
    addScaledDifference(ka, kb);
}

// The sum and the mean of a column through ExactSum.
double sumOf(std::span<const double> values);
double meanOf(std::span<const double> values);

}  // namespace stats
