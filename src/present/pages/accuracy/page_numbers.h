#pragma once
// Numbers as an accuracy page reads and shows them, on a preview and on
// paper alike: in double, as the windows hold them, so that the printed
// page shows the screen's figures (a number beyond double becomes
// +-infinity).
#include <string>
#include <string_view>
#include <vector>

#include <QString>

namespace present::pages::accuracy {

// The value of a text: val(); a number beyond double becomes +-infinity.
double pageValue(std::string_view text);
// v rounded to d decimals (the program's rounding); v itself for d outside
// 0..4 or a value that is not finite.
double roundedTo(double v, int d);
// A value in a mask of d decimals; empty for d without a mask and for a value
// that is not finite.
QString inMask(double v, int d, bool yMask);

// X label texts by division 0..D: the ends in the X mask from their values;
// the inner ticks k at step * k + (the minimum as read back from its text),
// step = (max - min) / D as read back from the texts (0 for D = 0). Every
// text empty for d without a mask.
std::vector<QString> xLabelTexts(std::string_view minText, std::string_view maxText, double divisions, int decimals);

// Y label texts of a symmetric axis by multiple -D..D of `step`: 0 for the
// middle, 0 + j step above, 0 - |j| step below, in the Y mask of d.
std::vector<QString> symmetricLabelTexts(double step, int divisions, int decimals);

}  // namespace present::pages::accuracy
