#pragma once
// The line of an outlier screen as its list prints it: four times a mean,
// rounded to the places the list writes, or to the fewest more at which it
// reads non-zero. A screen judges against that printed figure exactly, so
// that the pairs marked are those the list's line names, and a line of
// differences in small units (a few millionths) never prints as 0 beside the
// pairs it marks.
#include "core/numeric/written.h"

namespace stats {

struct OutlierLine {
    double value = 0;            // as printed
    int places = 1;              // the decimals it is printed with
    numeric::Written threshold;  // `value`, exactly as written
};

// `line` (unrounded) as printed at `places` decimals or the fewest more that
// show it.
OutlierLine printedLine(double line, int places);

}  // namespace stats
