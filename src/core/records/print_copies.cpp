#include "core/records/print_copies.h"

#include "core/numeric/numeric.h"

namespace korvel {
namespace {

std::string plain(double v, int d)
{
    const auto t = num::formatPlain(v, d);
    return t ? *t : std::string();
}

void copyAxis(const PrintAxisBoxes& a, int d, std::string& min, std::string& max, std::string& divisions)
{
    const double lo = num::readValue(a.min, num::Overflow::Zero);
    min = plain(lo, d);
    max = plain(lo + num::readValue(a.step, num::Overflow::Zero) * num::readValue(a.divisions, num::Overflow::Zero), d);
    divisions = num::trim(a.divisions);
}

}  // namespace

void takePrintCopies(ReportOptions& r, const PrintCopyBoxes& b, int d)
{
    copyAxis(b.diffX, d, r.PRINT_DIFF_X_MIN, r.PRINT_DIFF_X_MAX, r.PRINT_DIFF_X_DIVISIONS);
    r.PRINT_DIFF_Y_DIVISIONS = num::trim(b.diffYDivisions);
    r.PRINT_DIFF_Y_STEP = plain(num::readValue(b.diffYStep, num::Overflow::Zero), d);
    if (b.residX) copyAxis(*b.residX, d, r.PRINT_RESID_X_MIN, r.PRINT_RESID_X_MAX, r.PRINT_RESID_X_DIVISIONS);
    r.PRINT_RESID_Y_DIVISIONS = num::trim(b.residYDivisions);
    r.PRINT_RESID_Y_STEP = plain(num::readValue(b.residYStep, num::Overflow::Zero), d);
}

}  // namespace korvel
