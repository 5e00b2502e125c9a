#pragma once
// The results text of the last calculation as the records hold it, for
// everything that prints the results again (panels, printed sheets).
#include "state/session.h"
#include "stats/calculation.h"

namespace korvel {

stats::ResultsText sessionResultsText(const Session& s);

}  // namespace korvel
