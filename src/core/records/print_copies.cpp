/*
 * Turns a window's box texts into the texts of the report options: numbers are read and written
 * again with d decimals, while division items are only trimmed.
 */
#include "core/records/print_copies.h"

#include "core/numeric/numeric.h"

namespace records {
namespace {

std::string plain(double v, int d)
{
    // A value that cannot be formatted leaves the text empty.
    const auto t = numeric::formatPlain(v, d);
    return t ? *t : std::string();
}

void copyAxis(const PrintAxisBoxes& a, int d, std::string& min, std::string& max, std::string& divisions)
{
    const double lo = numeric::readValue(a.min, numeric::Overflow::Zero);
    min = plain(lo, d);
    // Worked from the values as read: minimum 0.04, interval 0.04 and 5 divisions give 0.24,
    // written 0.2 at one decimal, where the rounded texts would give 0.0.
    max = plain(lo + numeric::readValue(a.step, numeric::Overflow::Zero) *
                         numeric::readValue(a.divisions, numeric::Overflow::Zero),
                d);
    divisions = numeric::trim(a.divisions);
}

}  // namespace

void takePrintCopies(ReportOptions& r, const PrintCopyBoxes& b, int d)
{
    copyAxis(b.diffX, d, r.PRINT_DIFF_X_MIN, r.PRINT_DIFF_X_MAX, r.PRINT_DIFF_X_DIVISIONS);
    r.PRINT_DIFF_Y_DIVISIONS = numeric::trim(b.diffYDivisions);
    r.PRINT_DIFF_Y_STEP = plain(numeric::readValue(b.diffYStep, numeric::Overflow::Zero), d);
    // Without a residual X axis its three fields keep what they held.
    if (b.residX) copyAxis(*b.residX, d, r.PRINT_RESID_X_MIN, r.PRINT_RESID_X_MAX, r.PRINT_RESID_X_DIVISIONS);
    r.PRINT_RESID_Y_DIVISIONS = numeric::trim(b.residYDivisions);
    r.PRINT_RESID_Y_STEP = plain(numeric::readValue(b.residYStep, numeric::Overflow::Zero), d);
}

}  // namespace records
