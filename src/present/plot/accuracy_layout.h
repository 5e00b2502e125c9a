#pragma once
// What the accuracy windows paint: texts and frames only, as rows of a table
// that one painter draws. The fixed rows are tables; the rows that show
// figures are composed from the figures passed in.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "core/stats/line_fits.h"

namespace present::plot {

struct LayoutRow {
    enum class Kind { Text, Frame, Box };
    Kind kind = Kind::Text;
    double x = 0, y = 0;         // top-left of a text, first corner of a frame or box
    double x2 = 0, y2 = 0;       // second corner of a frame or box
    const char* face = nullptr;  // nullptr: the face stays as it is
    double size = 0;             // 0: the size stays as it is
    platform::Colour colour;     // text, box outline, or frame shadow
    bool engraved = false;       // a white copy one pixel right and below first
    std::string text;
    std::string whiteText;  // the white copy's own text, when it differs
};

// Draws the rows in order. Frames are sunken boxes (outline, then the right
// and bottom edges again in white); boxes are plain outlines.
void paintRows(platform::Canvas& c, std::span<const LayoutRow> rows);

// The accuracy windows that share the decision-level panel.
enum class AccuracyForm { Regression, Relation };

// The predicted-values window: title, r, both equations, the row labels and
// the hint, from the all-pairs fit.
std::vector<LayoutRow> predictionRows(const stats::LineFit& fit, std::string_view pearsonSignif);

// The criterion label and the title.
std::vector<LayoutRow> headerRows(AccuracyForm form);
// "* 外れ値棄却データ": the fit used the kept pairs.
std::vector<LayoutRow> keptPairsMarkRows();
// r, the least-squares line, N, Syx and the tests (rows without a test are
// left out when the tests are not available).
std::vector<LayoutRow> regressionStatRows(const stats::LineFit& fit, const stats::LineTests& tests,
                                          std::string_view pearsonSignif);
// r, the structural relationship, N, Syx' with lambda.
std::vector<LayoutRow> relationStatRows(const stats::LineFit& fit, std::string_view pearsonSignif,
                                        std::string_view lambdaText);

// The bootstrap figures the structural-relationship window shows.
struct BootFigures {
    int replications = 0;
    double slopeLower = 0, slopeUpper = 0, slopeSe = 0;
    double interceptLower = 0, interceptUpper = 0, interceptSe = 0;
    std::string slopeVerdict, interceptVerdict;
    // The limits hold 1 (slope) or 0 (intercept): the verdict is shown gray,
    // otherwise blue.
    bool slopeIncludesOne = false, interceptIncludesZero = false;
};
std::vector<LayoutRow> bootstrapRows(const BootFigures& b);

// The decision-level panel and the explanation under it.
std::vector<LayoutRow> panelRows(AccuracyForm form);
std::vector<LayoutRow> explanationRows(AccuracyForm form);

}  // namespace present::plot
