#pragma once
// What the print modules of the accuracy and evaluation pages (7 to 11)
// receive: one typed record per module, taken from the Session at the click.
// Members keep the modules' parameter order. A value the module reads from
// the Session itself is a const reference to that field, so no module can
// change it; every other member is a copy that lives with the record.
// Arrays are indexed from 1 (element 0 unused) up to their bound.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "state/session.h"

class QWidget;

namespace report {

using PairRows = std::vector<std::array<double, 2>>;
using Scale = std::array<double, 4>;  // 1 minimum, 2 tick step, 3 maximum

// Pages 7 (structural relationship) and 8 (regression line): the same 46
// parameters for both modules.
struct AccuracyPageParams {
    const int& PAIR_COUNT;
    const PairRows& PAIRS;
    std::string PRINT_DIFF_X_MIN;
    std::string PRINT_DIFF_X_MAX;
    std::string PRINT_DIFF_X_DIVISIONS;
    std::string PRINT_DIFF_Y_DIVISIONS;
    std::vector<std::string> X_TEXT;  // bound N + 5
    std::vector<std::string> Y_TEXT;  // bound N + 5
    const int& AXIS_DIVISIONS;
    double RESID_X_MIN;
    double RESID_X_MAX;
    double RESIDUAL_SD;
    const Scale& SCALE_X;
    const Scale& SCALE_Y;
    std::string DATA_BASE_PATH;
    std::string DATA_NAME;
    std::int16_t PRINT_FILE_NAME;
    std::string ACCURACY_SWITCH;
    std::int16_t MARK_OUTLIERS;
    std::int16_t EVAL_OUTLIERS_REMOVED;
    std::int16_t POINT_MARKER;
    std::int16_t PRINT_GRID;
    std::int16_t TITLE_ONLY;
    std::int16_t DECIMAL_PLACES;
    std::int16_t DECIMAL_PLACES_SETTING;
    std::string PRINT_DIFF_Y_STEP;
    std::string PRINT_RESID_Y_STEP;
    std::string PRINT_RESID_Y_DIVISIONS;
    std::string LAMBDA_TEXT;
    std::string PRINT_RESID_X_DIVISIONS;
    std::string PRINT_RESID_X_MIN;
    std::string PRINT_RESID_X_MAX;
    std::int32_t EVAL_OUTLIER_COUNT;
    std::vector<std::int32_t> EVAL_OUTLIER_LIST;  // bound N + 5
    std::int16_t BOOT_LEGEND;
    std::int16_t BOOT_LINES_OPTION;
    std::int16_t PRINT_LINE_LEGEND;
    std::int16_t REPLICATIONS;
    std::vector<double> BOOT_SLOPES;      // bound R + 5
    std::vector<double> BOOT_INTERCEPTS;  // bound R + 5
    double SLOPE_SE;
    double INTERCEPT_SE;
    double SLOPE_LOWER;
    double SLOPE_UPPER;
    double INTERCEPT_LOWER;
    double INTERCEPT_UPPER;
};

// Page 9, the difference plot: 22 parameters.
struct DiffPageParams {
    const int& PAIR_COUNT;
    const PairRows& PAIRS;
    std::int32_t EVAL_OUTLIER_COUNT;
    std::vector<std::int32_t> EVAL_OUTLIER_LIST;  // bound N + 5
    std::string PRINT_DIFF_X_DIVISIONS;
    std::string PRINT_DIFF_Y_DIVISIONS;
    std::string PRINT_DIFF_X_MIN;
    std::string PRINT_DIFF_X_MAX;
    std::int16_t DECIMAL_PLACES;
    std::int16_t DECIMAL_PLACES_SETTING;
    std::string PRINT_DIFF_Y_STEP;
    std::string ACCURACY_SWITCH;
    std::int16_t MARK_OUTLIERS;
    std::int16_t EVAL_OUTLIERS_REMOVED;
    std::int16_t POINT_MARKER;
    std::int16_t PRINT_GRID;
    std::int16_t PRINT_FILE_NAME;
    std::int16_t ORIENTATION;
    std::int16_t PAGE_SCALE;
    std::int16_t TITLE_ONLY;
    const std::string& DATA_BASE_PATH;
    const std::string& DATA_NAME;
    // Beside the numbered parameters: the program's folder, where the title
    // file of a data set not saved yet lies.
    const std::string& CURRENT_FOLDER;
};

// Page 10, the plot of standardized residuals: 33 parameters. The module
// reads neither AXIS_DIVISIONS nor SCALE_X; they are passed all the same.
struct ResidPageParams {
    const int& PAIR_COUNT;
    const PairRows& PAIRS;
    std::string PRINT_DIFF_X_MIN;
    std::string PRINT_DIFF_X_MAX;
    std::string PRINT_DIFF_X_DIVISIONS;
    std::string PRINT_DIFF_Y_DIVISIONS;
    const int& AXIS_DIVISIONS;
    double RESID_X_MIN;
    double RESID_X_MAX;
    double RESIDUAL_SD;
    std::string PRINT_RESID_Y_STEP;
    std::int16_t POINT_MARKER;
    std::string ACCURACY_SWITCH;
    std::int16_t MARK_OUTLIERS;
    std::int16_t EVAL_OUTLIERS_REMOVED;
    std::int16_t PRINT_GRID;
    std::int16_t PRINT_FILE_NAME;
    std::int16_t ORIENTATION;
    std::int16_t PAGE_SCALE;
    std::int16_t TITLE_ONLY;
    std::string LAMBDA_TEXT;
    std::string PRINT_RESID_Y_DIVISIONS;
    const Scale& SCALE_X;
    std::int16_t DECIMAL_PLACES;
    std::int16_t DECIMAL_PLACES_SETTING;
    const std::string& DATA_BASE_PATH;
    const std::string& DATA_NAME;
    std::string Y_MAX_TEXT;
    std::int32_t EVAL_OUTLIER_COUNT;
    std::vector<std::int32_t> EVAL_OUTLIER_LIST;  // bound N + 5
    std::string PRINT_RESID_X_DIVISIONS;
    std::string PRINT_RESID_X_MIN;
    std::string PRINT_RESID_X_MAX;
    const std::string& CURRENT_FOLDER;  // as in DiffPageParams
};

// Page 11, the scatter plot: 45 parameters.
struct ScatterPageParams {
    const int& PAIR_COUNT;
    const PairRows& PAIRS;
    std::vector<std::string> X_TEXT;  // bound N + 5
    std::vector<std::string> Y_TEXT;  // bound N + 5
    const int& AXIS_DIVISIONS;
    const Scale& SCALE_X;
    const Scale& SCALE_Y;
    const std::string& DATA_NAME;
    std::int16_t PRINT_FILE_NAME;
    const std::string& DATA_BASE_PATH;
    std::int16_t DECIMAL_PLACES;
    std::int16_t DECIMAL_PLACES_SETTING;
    std::string PRINT_DIFF_X_MIN;
    std::string PRINT_DIFF_X_MAX;
    std::string PRINT_DIFF_X_DIVISIONS;
    std::string PRINT_DIFF_Y_DIVISIONS;
    std::string PRINT_DIFF_Y_STEP;
    std::int16_t ORIENTATION;
    std::int16_t PAGE_SCALE;
    std::int16_t TITLE_ONLY;
    std::int16_t POINT_MARKER;
    std::string ACCURACY_SWITCH;
    std::int16_t MARK_OUTLIERS;
    std::int16_t EVAL_OUTLIERS_REMOVED;
    std::int16_t PRINT_GRID;
    std::int16_t STATS_POSITION;
    std::string X_TITLE;
    std::string Y_TITLE;
    std::int16_t PRINT_LINE_LEGEND;
    std::string LAMBDA_TEXT;
    std::int32_t EVAL_OUTLIER_COUNT;
    std::vector<std::int32_t> EVAL_OUTLIER_LIST;  // bound N + 5
    std::int16_t BOOT_LINES_OPTION;
    std::int16_t REPLICATIONS;
    std::vector<double> BOOT_SLOPES;      // bound R + 5
    std::vector<double> BOOT_INTERCEPTS;  // bound R + 5
    std::int16_t BOOT_LEGEND;
    double SLOPE_LOWER;
    double SLOPE_UPPER;
    double INTERCEPT_LOWER;
    double INTERCEPT_UPPER;
    std::string SLOPE_LOWER_TEXT;  // the limits as texts, "+######.###"
    std::string SLOPE_UPPER_TEXT;
    std::string INTERCEPT_LOWER_TEXT;
    std::string INTERCEPT_UPPER_TEXT;
    const std::string& CURRENT_FOLDER;  // as in DiffPageParams
};

// The records as the Session holds them now. Page 7 and page 8 take the same.
AccuracyPageParams takeAccuracyParams(const korvel::Session& s);
DiffPageParams takeDiffParams(const korvel::Session& s);
ResidPageParams takeResidParams(const korvel::Session& s);
ScatterPageParams takeScatterParams(const korvel::Session& s);

// A bootstrap limit as page 11 prints it: "+######.###".
std::string limitText(double v);

// The print modules of pages 7 to 11. Each prints its page from its record
// through the one print job, with `dialogOwner` owning the printer dialog;
// it touches no window.
template <class Record>
using PrintModule = std::function<void(const Record&, QWidget* dialogOwner)>;

struct PrintModules {
    PrintModule<AccuracyPageParams> SEIKAKU_KANKEI;  // page 7
    PrintModule<AccuracyPageParams> SEIKAKU_KAIKI;   // page 8
    PrintModule<DiffPageParams> SANO_PLOT;           // page 9
    PrintModule<ResidPageParams> ZANSA_PLOT;         // page 10
    PrintModule<ScatterPageParams> SANPUZU;          // page 11
};

// The program's one table of print modules (filled beside the page slots).
PrintModules& printModules();

// Puts the whole module table back as it was at the end of the scope
// (tests install stand-ins inside it).
class ScopedPrintModules {
public:
    ScopedPrintModules() : saved_(printModules()) {}
    ~ScopedPrintModules() { printModules() = std::move(saved_); }
    ScopedPrintModules(const ScopedPrintModules&) = delete;
    ScopedPrintModules& operator=(const ScopedPrintModules&) = delete;

private:
    PrintModules saved_;
};

}  // namespace report
