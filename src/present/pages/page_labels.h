#pragma once
// Label texts and label sets of the printed plots, shared by the pages.
#include <QString>
#include <string>
#include <vector>

#include "present/plot/graph_plots.h"

namespace platform {
class Canvas;
}

namespace present::pages {

// A label as the pages print it: the last 20 characters of 20 blanks and
// the trimmed text, so right-aligned in a field of 20; empty for an empty
// text.
QString labelField(const std::string& text);

// Every how many divisions the X labels of a page stand, by the number of
// divisions 4..10 and the page scale: 1 full size (every division for 4 and
// 5, every second for 6..10), 2 half size (2, 2, 3, 3, 4, 4, 5), any other
// value only the divisions both share. 0 outside 4..10: no labels.
int xLabelEvery(int divisions, int pageScale);

// The X label texts of a difference plot, k = 0..N, as fields: the ends are
// the printed scale ends in the X picture of d, read back as single
// precision, the inner ones min + k * (max - min) / N; the right end is the
// maximum's text. Empty texts for a d without a picture.
std::vector<QString> diffXLabelTexts(const std::string& minText, const std::string& maxText, int divisions, int d);

// Whether the shift of the X labels is the one for texts with a point: the
// trimmed minimum text decides for every label.
bool hasPoint(const QString& minField);

// Where a page sets its X label row: font size, the shifts left of the
// division for texts with and without a point, the drop below the box.
struct XLabelRow {
    double size = 12;
    double shiftPoint = 0, shiftPlain = 0;
    double drop = 0;
};
// The X labels of divisions 0..N of a plot box, every `every` divisions (none
// for 0), from their fields (labelField): each ends the row's shift left of
// its division, the minimum's field choosing the shift for all.
void drawXLabelRow(platform::Canvas& c, const present::plot::PlotBox& box, int divisions, int every,
                   const std::vector<QString>& fields, const XLabelRow& row);

}  // namespace present::pages
