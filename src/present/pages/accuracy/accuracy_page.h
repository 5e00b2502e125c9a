#pragma once
// The two accuracy report pages: the structural relationship (page 7) and
// the regression line (page 8). Both are one routine: the difference plot,
// the standardized residuals and the scatter plot down the left, the ruled
// evaluation panel at the right, the file-name line and the title lines.
// What differs between the pages (their line, residuals, legends, panel
// rows) and between the media (positions, fonts, widths) are rows of the
// tables in accuracy_page.cpp, never a second routine. Both media compute
// in double, as the accuracy windows do, so paper prints the screen's
// figures.
//
// The preview fills the input from the Session and writes its shared fields
// back; the print module fills it from its record and writes nothing.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "present/plot/scatter_plot.h"
#include "present/plot/symmetric_plot.h"
#include "platform/canvas.h"
#include "present/pages/page_device.h"
#include "present/pages/page_write_back.h"
#include "present/pages/print_params.h"
#include "core/records/session.h"

class QWidget;

namespace present::pages::accuracy {

enum class AccuracyLine { Structural, Regression };  // page 7, page 8

// Everything an accuracy page is drawn from.
struct AccuracyPageInput {
    AccuracyLine line = AccuracyLine::Structural;
    std::span<const std::array<double, 2>> pairs;  // rows 1..N (element 0 unused)
    bool reduced = false;                          // EVAL_OUTLIERS_REMOVED == 1
    std::span<const std::int32_t> outlierList;     // entries 1..count (element 0 unused)
    int outlierCount = 0;
    std::string lambdaText = "1.00";
    double residualSd = 0;  // the engine's, for a regression page of fewer than 3 pairs
    // The engine's figures, shown on a preview of all pairs.
    std::optional<double> engineR;
    std::optional<std::array<double, 2>> engineLsLine;  // {intercept, slope}
    // The print copies: X min, X max, X divisions, Y divisions, Y step.
    std::array<std::string, 5> diffCopies, residCopies;
    std::array<double, 4> scaleX{}, scaleY{};  // [1] min, [2] step, [3] max
    int axisDivisions = 0;
    int decimals = 0;
    // The scatter tick texts (min, ticks 1..9, max) of the main window: given
    // on the preview; the paper makes its own from the scales.
    std::optional<std::array<std::string, 11>> scatterXTexts, scatterYTexts;
    int printFileName = 0, titleOnly = 0, printGrid = 0, pointMarker = 0, markOutliers = 0;
    int lineLegend = 0, bootLegend = 0, bootLinesOption = 0;
    bool accuracyOn = false;
    std::string dataName;
    std::filesystem::path titleFile;             // the data set's .HDI
    files::SettingsStore* titleStore = nullptr;  // the session's; none: the page's own
    // The bootstrap of the structural page.
    std::span<const double> bootSlopes, bootIntercepts;  // 1..replications (element 0 unused)
    int replications = 0;
    double slopeSe = 0, interceptSe = 0;
    double slopeLower = 0, slopeUpper = 0, interceptLower = 0, interceptUpper = 0;
};

// The preview's input: the pairs the evaluation window shows, the print
// copies and options of the report, the engine's figures.
AccuracyPageInput accuracyInput(const records::Session& s, AccuracyLine line);
// The print module's input: its record only. The view refers to the
// record's arrays.
AccuracyPageInput accuracyInput(const AccuracyPageParams& r, AccuracyLine line);

// One text drawn at a place.
struct PlacedText {
    double x = 0, y = 0;
    std::string text;
};

// A symmetric plot (differences or residuals) as placed numbers.
struct SymmetricPlot {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool raised = false;
    std::vector<PlacedText> endLabels;  // raised boxes only
    // Frame, zero line, marks and the points, placed.
    present::plot::symmetric::Model plot;
    std::vector<PlacedText> yLabels;
    std::vector<PlacedText> title;  // one text per character
};

struct ScatterPlot {
    // Frame, grid, ticks, the replicate lines, the page's line and the
    // points, placed.
    present::plot::scatter::Model plot;
    std::vector<PlacedText> xLabels;  // turned
    std::vector<PlacedText> yLabels;
};

// A rule of the panel.
struct PanelRule {
    double x1, y1, x2, y2;
};

struct AccuracyPanel {
    double left = 0, top = 0, right = 0, bottom = 0;
    PlacedText note;
    std::vector<PanelRule> rules;  // the rules before the rows
    std::vector<PlacedText> rows;
    std::vector<PanelRule> level3Rules;  // drawn after the rows, level 3 only
    std::vector<PlacedText> level3Rows;
};

// The figures the page shows and the preview keeps.
struct AccuracyFigures {
    int count = 0;                        // pairs on the page
    std::vector<double> mean, diff, rel;  // per pair on the page
    double meanRel = 0;
    int outliersFound = 0;
    std::vector<std::uint8_t> flagged;     // per pair: red
    std::optional<double> xGuide, yGuide;  // the difference plot's guides
    bool lineAvailable = false;            // the page's line
    double intercept = 0, slope = 0;
    std::optional<std::array<double, 2>> demingLine;             // {intercept, slope} to keep
    std::optional<std::array<double, 2>> lsLine;                 // {intercept, slope} to keep
    std::optional<bool> lsSyxUnavailable, demingSyxUnavailable;  // kept pairs only
};

struct AccuracyPageModel {
    AccuracyLine line = AccuracyLine::Structural;
    Medium medium = Medium::Preview;
    bool titleOnly = false;
    int printFileName = 0;
    std::string dataName;
    AccuracyFigures figures;
    SymmetricPlot difference, residual;
    ScatterPlot scatter;
    int pointMarker = 0;
    int printGrid = 0;
    bool replicateLinesShown = false;
    std::vector<PlacedText> axisTitles;
    std::optional<std::array<double, 4>> lineSample, bootSample;  // the legends' line samples
    std::vector<PlacedText> legendTexts;
    AccuracyPanel panel;
    // Title lines.
    std::string titleLine1, titleLine2, titleSize;
    double titleX = 0, titleY = 0;
};

// The pure page: selection, statistics, per-pair values, flags, scales,
// positions and every text.
AccuracyPageModel accuracyPageModel(const AccuracyPageInput& in, const PageDevice& row);

// What a preview leaves in the records, kept for its write-back.
void keepAccuracyWrites(PageWriteBack& out, const AccuracyPageModel& m);

// The page on a canvas, in the order of the page.
void drawAccuracyPage(platform::Canvas& c, const PageDevice& row, const AccuracyPageModel& m);

// The preview of an accuracy page (pages 7 and 8) and what it leaves.
PageWriteBack drawAccuracyPreview(platform::Canvas& c, const PageDevice& row, const records::Session& s,
                                  AccuracyLine line);

// Prints an accuracy page on one A4 landscape sheet from its input, through
// the one print job. True when the page was sent.
bool printAccuracyPage(const AccuracyPageInput& in, QWidget* dialogOwner);

// The print modules of pages 7 and 8.
void SEIKAKU_KANKEI(const AccuracyPageParams& record, QWidget* dialogOwner);
void SEIKAKU_KAIKI(const AccuracyPageParams& record, QWidget* dialogOwner);

}  // namespace present::pages::accuracy
