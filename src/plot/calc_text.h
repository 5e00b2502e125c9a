#pragma once
// The figures a calculation prints on the main window: the per-sample table
// (count, extremes, mean and standard deviation of X and of Y) and the nine
// lines of the results text. Composition and drawing are apart, so the texts
// can be checked without a window.
#include <array>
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
    int y = 0;            // top of the line; every line starts at the layout's x
    std::string text;     // caption and value part
    bool blue = false;    // the r line
};

// Where and how a window prints the nine lines: their captions (each up to
// its value; the equation captions end in " y  = " / " y' = "), the first
// line's position, the line step and the font. The main window's layout
// draws its captions itself and leaves out a line without a value; a panel
// prints the caption of such a line alone.
struct ResultsLayout {
    std::array<std::string, 9> captions;
    int x = 0, y = 0, step = 0;
    double fontSize = 12;
    bool captionWithoutValue = false;  // rs always prints its caption alone
    // Outer edge of the sunken panel the lines stand in; none when empty.
    std::array<double, 4> panel{};
};
// The main window's results (x 330, from y 210, 30 apart, size 14).
const ResultsLayout& mainResultsLayout();
// The graph window's statistics panel (x 530, from y 540, 14 apart, size 12).
const ResultsLayout& graphPanelLayout();

// The lines printed, in order. A line whose value is not available (Syx of
// two pairs, the structural relationship without covariance, ...) is left
// out, or printed as its caption alone where the layout says so; the rs
// caption is printed without its value while Spearman is switched off.
std::vector<ResultsLine> resultsLines(const stats::ResultsText& t,
                                      const ResultsLayout& layout = mainResultsLayout());

void drawResultsText(plat::Canvas& c, const stats::ResultsText& t,
                     const ResultsLayout& layout = mainResultsLayout());

// A results panel: the layout's sunken face-coloured frame (two gray rings
// with white right and bottom edges), then the lines in "ＭＳ 明朝"; the face
// "ＭＳ ゴシック" is left set.
void drawResultsPanel(plat::Canvas& c, const stats::ResultsText& t, const ResultsLayout& layout);

// The statistics rows of a printed scatter page: "n ＝ ", "r ＝ " with the
// verdict label, "y'＝ " a' b' " x'", then either "Syx'＝ " (`bootLines` 1)
// or the two bootstrap intervals (`bootLines` 2); numbers in their pictures,
// trimmed. A value that is not available leaves its caption alone.
struct ScatterRowFigures {
    std::size_t n = 0;
    double r = 0;
    std::string label;
    bool lineAvailable = false;
    double intercept = 0, slope = 0;
    bool syxAvailable = false;
    double syx = 0;
    int bootLines = 0;
    std::array<std::string, 4> limits;  // slope lower, upper; intercept lower, upper (texts)
};
std::vector<std::string> scatterPageRows(const ScatterRowFigures& f);

}  // namespace plot
