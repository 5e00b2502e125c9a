#pragma once
// The results text of the last calculation as the records hold it, for
// everything that prints the results again (panels, printed sheets).
#include "present/plot/results_text.h"
#include "core/records/session.h"

namespace present {

using records::Session;

present::plot::ResultsText sessionResultsText(const Session& s);

}  // namespace present
