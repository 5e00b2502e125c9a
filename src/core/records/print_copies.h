#pragma once
// The copies of a result window's scale boxes that its print button hands
// to the previews. The graph window has no residual X axis; the evaluation
// window copies both axes of both plots.
#include <optional>
#include <string>

#include "core/records/session.h"

namespace records {

// The box texts and the selected division items as the window shows them.
struct PrintAxisBoxes {
    std::string min, step, divisions;  // X axis: minimum, interval, item
};

struct PrintCopyBoxes {
    PrintAxisBoxes diffX;
    std::string diffYDivisions, diffYStep;
    std::optional<PrintAxisBoxes> residX;  // the evaluation window's only
    std::string residYDivisions, residYStep;
};

// Replaces the copied fields: numbers in the plain picture of d decimals,
// untrimmed; the maximum is minimum + interval x divisions, unrounded
// before it is formatted; divisions are the trimmed item text.
void takePrintCopies(ReportOptions& r, const PrintCopyBoxes& boxes, int d);

}  // namespace records
