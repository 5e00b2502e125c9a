#pragma once
// The figures a calculation prints on the main window: the per-sample table
// (count, extremes, mean and standard deviation of X and of Y) and the nine
// lines of the results text. Composition and drawing are apart, so the texts
// can be checked without a window.
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "stats/calculation.h"
#include "stats/correlation.h"

namespace plot {

// One row of the per-sample table: the 11-character label, n in "#######",
// then largest, smallest, mean and standard deviation in "#######.####",
// three blanks before each of them. A column without values shows its label
// alone.
std::string sampleRowText(std::string_view label, const stats::Descriptive& d);

// Heading and column header of the per-sample table (the static layout and
// the calculation's repaint).
void drawSampleHeading(plat::Canvas& c);
// The caption of the lambda box, "誤差分散比 λ：" in black "ＭＳ 明朝" 16 at
// (765,172), painted again by every command that repaints the layout under it.
void drawLambdaCaption(plat::Canvas& c);
// The X and Y rows of the table.
void drawSampleRows(plat::Canvas& c, const stats::Descriptive& x, const stats::Descriptive& y);

// One printed line of the results text.
struct ResultsLine {
    int y = 0;            // top of the line; every line starts at x = 330
    std::string text;     // caption and value part
    bool blue = false;    // the r line
};

// The lines printed, in order. A line whose value is not available (Syx of
// two pairs, the structural relationship without covariance, ...) is left
// out, so the caption the layout drew stays alone; the rs caption is printed
// without its value while Spearman is switched off.
std::vector<ResultsLine> resultsLines(const stats::ResultsText& t);

void drawResultsText(plat::Canvas& c, const stats::ResultsText& t);

}  // namespace plot
