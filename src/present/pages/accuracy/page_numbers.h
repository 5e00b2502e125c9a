#pragma once
// Numbers as an accuracy page holds them: in double on a preview; on paper
// read in the precision their text implies and stored in single precision,
// never failing (a value beyond the single range becomes +-infinity).
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "present/pages/page_device.h"
#include "core/stats/eval_pass.h"

namespace present::pages::accuracy {

struct NumberModel {
    Numbers numbers = Numbers::Double;
    bool single() const { return numbers == Numbers::Single; }
    // The value of a text: val() on a preview, the typed reading on paper;
    // a number beyond double becomes +-infinity.
    double read(std::string_view text) const;
    // What a stored variable of the model keeps of v.
    double store(long double v) const;
    // The pairs as the model holds them.
    std::vector<stats::PagePair> storePairs(std::vector<stats::PagePair> pairs) const;
    // v rounded to d decimals (the program's rounding), then stored; v itself
    // for d outside 0..4.
    double rounded(double v, int d) const;
    // A value in a mask of d decimals: from the double, or on paper from its
    // single value; empty for d without a mask and for a value that is not
    // finite.
    QString inMask(double v, int d, bool yMask) const;
};

// X label texts by division 0..D: the ends in the X mask from their values;
// the inner ticks k at step * k + (the minimum as read back from its text),
// step = (max - min) / D as read back from the texts (0 for D = 0), each
// stored in the model. Every text empty for d without a mask.
std::vector<QString> xLabelTexts(const NumberModel& m, std::string_view minText, std::string_view maxText,
                                 double divisions, int decimals);

// Y label texts of a symmetric axis by multiple -D..D of `step`: 0 for the
// middle, 0 + j step above, 0 - |j| step below, each stored in the model,
// in the Y mask of d.
std::vector<QString> symmetricLabelTexts(const NumberModel& m, double step, int divisions, int decimals);

}  // namespace present::pages::accuracy
