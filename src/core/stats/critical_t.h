#pragma once
// Upper points of the standard normal and of Student's t.
//
// The normal point is a closed-form approximation (u^2 = w (a - b / (w + c)),
// w = -ln 4p(1-p)) whose three constants are single-precision numbers; it is
// within about 0.05 % of the exact point at the three levels used. The t point
// adds the Cornish-Fisher expansion of t in powers of 1/df up to the term in
// 1/df^3, used unchanged even for one degree of freedom. It is accurate to
// 0.1 % from about 28 degrees of freedom and to 0.6 % from 8; below that it
// falls short of the exact point, badly so for 1 or 2 degrees of freedom
// (df 1 at 0.025 gives 9.72 against the exact 12.71), which makes the tests
// of very small samples more lenient than the exact t would. That is the
// program's behaviour and is kept; tests/core/stats/critical_t_test.cpp documents
// the error band against the exact quantiles.
//
// Every window and page that tests a coefficient uses these same two
// routines; the main calculation works in double, some printed pages in
// float, hence the template on the real type. A p outside (0, 1) or a df
// below 1 has no point: the result is NaN, which compares false with any t.
#include <cmath>
#include <limits>

namespace stats {

// The u with P(Z > u) = p: positive below p = 0.5, 0 at 0.5, negative above.
template <class Real>
Real normalUpperPoint(Real p)
{
    if (!(p > Real(0) && p < Real(1))) return std::numeric_limits<Real>::quiet_NaN();
    const Real a = static_cast<Real>(2.06118f);
    const Real b = static_cast<Real>(5.72622f);
    const Real c = static_cast<Real>(11.6406f);
    const Real w = -std::log(Real(4) * p * (Real(1) - p));
    Real u = std::sqrt(w * (a - b / (w + c)));
    if (p > static_cast<Real>(0.5f)) u = -u;
    return u;
}

// The upper p point of Student's t with `df` degrees of freedom (df >= 1),
// with the sign rule of normalUpperPoint.
template <class Real>
Real criticalT(Real p, Real df)
{
    if (!(df >= Real(1))) return std::numeric_limits<Real>::quiet_NaN();
    const Real u = std::fabs(normalUpperPoint<Real>(p));
    const Real s = u * u;
    const Real g1 = (s + Real(1)) / df / Real(4);
    const Real g2 = ((Real(5) * s + Real(16)) * s + Real(3)) / Real(96) / df / df;
    const Real g3 = (((Real(3) * s + Real(19)) * s + Real(17)) * s - Real(15)) / Real(384) / df / df / df;
    Real t = u * (Real(1) + g1 + g2 + g3);
    if (p > static_cast<Real>(0.5f)) t = -t;
    return t;
}

// The one-sided levels behind the two-sided significance at 0.001, 0.01 and
// 0.05, as the single-precision decimals they have always been.
inline constexpr double kSignificanceLevels[3] = {static_cast<double>(0.0005f), static_cast<double>(0.005f),
                                                  static_cast<double>(0.025f)};

}  // namespace stats
