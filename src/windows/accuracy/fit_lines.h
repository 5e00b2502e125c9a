#pragma once
// The refit of both lines for the accuracy windows, from the session's pairs.
#include "core/stats/line_fits.h"

namespace records {
struct Session;
}  // namespace records

namespace windows::accuracy {

using records::Session;

enum class FitSource { AllPairs, KeptPairs };

// The pairs the evaluation window shows: the kept pairs while its outliers
// are left out, else all pairs.
FitSource evaluationSource(const Session& s);

// Fits both lines with lambda read afresh from the session. The kept pairs
// are first written to REDUCED_PAIR_TABLE (rows 1..m, zero rows up to the
// pair count) with REDUCED_COUNT = m. Rows up to the pair count that the pair
// table does not hold count as (0, 0).
stats::LineFit FIT_LINES(Session& s, FitSource source);

}  // namespace windows::accuracy
