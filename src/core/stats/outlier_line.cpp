/*
 * The decimals are settled first: the rounding uses them, and the threshold is built from the
 * rounded value.
 */
#include "core/stats/outlier_line.h"

#include "core/numeric/rounding.h"

namespace stats {

OutlierLine printedLine(double line, int places)
{
    OutlierLine out;
    out.places = numeric::decimalsShowing(line, places);
    out.value = numeric::roundR(line, out.places);
    out.threshold = numeric::Written(out.value);
    return out;
}

}  // namespace stats
