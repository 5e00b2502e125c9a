#pragma once
// What the print modules of the accuracy and evaluation pages (7 to 11)
// receive: one typed record per module, made from the print snapshot taken
// from the Session at the click. Members keep the modules' parameter order.
// A value the module reads from the Session itself is a const reference to
// that field, so no module can change it; every other member is a copy that
// lives with the record. Arrays are indexed from 1 (element 0 unused) up to
// their bound.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/records/session.h"

class QWidget;

namespace present::pages {

using PairRows = std::vector<std::array<double, 2>>;
using Scale = std::array<double, 4>;  // 1 minimum, 2 tick step, 3 maximum

// Everything the five print modules receive, taken from the Session once at
// the click. The shared fields the modules may only read are held as
// references to the fields themselves; every other member is a copy that
// lives with the snapshot, its arrays already cut to their bounds.
struct PrintSnapshot {
    // Passed themselves.
    const int& PAIR_COUNT;
    const PairRows& PAIRS;
    const int& AXIS_DIVISIONS;
    const Scale& SCALE_X;
    const Scale& SCALE_Y;
    const std::string& DATA_BASE_PATH;
    const std::string& DATA_NAME;
    // The program's folder, where the title file of a data set not saved
    // yet lies.
    const std::string& CURRENT_FOLDER;
    // Copies.
    std::vector<std::string> X_TEXT;  // bound N + 5
    std::vector<std::string> Y_TEXT;  // bound N + 5
    std::int32_t EVAL_OUTLIER_COUNT;
    std::vector<std::int32_t> EVAL_OUTLIER_LIST;  // bound N + 5
    std::int16_t EVAL_OUTLIERS_REMOVED;
    bool ACCURACY_SWITCH;
    std::string LAMBDA_TEXT;
    double RESIDUAL_SD;
    double RESID_X_MIN;
    double RESID_X_MAX;
    std::string Y_MAX_TEXT;
    std::string X_TITLE;
    std::string Y_TITLE;
    std::int16_t DECIMAL_PLACES;
    std::int16_t DECIMAL_PLACES_SETTING;
    std::string PRINT_DIFF_X_MIN;
    std::string PRINT_DIFF_X_MAX;
    std::string PRINT_DIFF_X_DIVISIONS;
    std::string PRINT_DIFF_Y_DIVISIONS;
    std::string PRINT_DIFF_Y_STEP;
    std::string PRINT_RESID_X_MIN;
    std::string PRINT_RESID_X_MAX;
    std::string PRINT_RESID_X_DIVISIONS;
    std::string PRINT_RESID_Y_DIVISIONS;
    std::string PRINT_RESID_Y_STEP;
    std::int16_t PRINT_FILE_NAME;
    std::int16_t MARK_OUTLIERS;
    std::int16_t POINT_MARKER;
    std::int16_t PRINT_GRID;
    std::int16_t TITLE_ONLY;
    std::int16_t ORIENTATION;
    std::int16_t PAGE_SCALE;
    std::int16_t STATS_POSITION;
    std::int16_t PRINT_LINE_LEGEND;
    std::int16_t BOOT_LEGEND;
    std::int16_t BOOT_LINES_OPTION;
    std::int16_t REPLICATIONS;
    std::vector<double> BOOT_SLOPES;      // bound R + 5
    std::vector<double> BOOT_INTERCEPTS;  // bound R + 5
    double SLOPE_SE;
    double INTERCEPT_SE;
    double SLOPE_LOWER;
    double SLOPE_UPPER;
    double INTERCEPT_LOWER;
    double INTERCEPT_UPPER;
    std::string SLOPE_LOWER_TEXT;  // the limits as texts, "+######.###"
    std::string SLOPE_UPPER_TEXT;
    std::string INTERCEPT_LOWER_TEXT;
    std::string INTERCEPT_UPPER_TEXT;
};

PrintSnapshot takePrintSnapshot(const records::Session& s);

// The parameter list of each module, in its order: REF(name) passes the
// snapshot's shared field itself, COPY(name) a copy of the snapshot's member.
// A record's members are these, of the snapshot member's type.

// Pages 7 (structural relationship) and 8 (regression line): the same 46
// parameters for both modules.
#define KORVEL_ACCURACY_PAGE_PARAMS(REF, COPY)                                                                 \
    REF(PAIR_COUNT)                                                                                            \
    REF(PAIRS) COPY(PRINT_DIFF_X_MIN) COPY(PRINT_DIFF_X_MAX) COPY(PRINT_DIFF_X_DIVISIONS)                      \
        COPY(PRINT_DIFF_Y_DIVISIONS) COPY(X_TEXT) COPY(Y_TEXT) REF(AXIS_DIVISIONS) COPY(RESID_X_MIN)           \
            COPY(RESID_X_MAX) COPY(RESIDUAL_SD) REF(SCALE_X) REF(SCALE_Y) COPY(DATA_BASE_PATH) COPY(DATA_NAME) \
                COPY(PRINT_FILE_NAME) COPY(ACCURACY_SWITCH) COPY(MARK_OUTLIERS) COPY(EVAL_OUTLIERS_REMOVED)    \
                    COPY(POINT_MARKER) COPY(PRINT_GRID) COPY(TITLE_ONLY) COPY(DECIMAL_PLACES)                  \
                        COPY(DECIMAL_PLACES_SETTING) COPY(PRINT_DIFF_Y_STEP) COPY(PRINT_RESID_Y_STEP)          \
                            COPY(PRINT_RESID_Y_DIVISIONS) COPY(LAMBDA_TEXT) COPY(PRINT_RESID_X_DIVISIONS)      \
                                COPY(PRINT_RESID_X_MIN) COPY(PRINT_RESID_X_MAX) COPY(EVAL_OUTLIER_COUNT)       \
                                    COPY(EVAL_OUTLIER_LIST) COPY(BOOT_LEGEND) COPY(BOOT_LINES_OPTION)          \
                                        COPY(PRINT_LINE_LEGEND) COPY(REPLICATIONS) COPY(BOOT_SLOPES)           \
                                            COPY(BOOT_INTERCEPTS) COPY(SLOPE_SE) COPY(INTERCEPT_SE)            \
                                                COPY(SLOPE_LOWER) COPY(SLOPE_UPPER) COPY(INTERCEPT_LOWER)      \
                                                    COPY(INTERCEPT_UPPER)

// Page 9, the difference plot: 22 parameters, and the program's folder
// beside them.
#define KORVEL_DIFF_PAGE_PARAMS(REF, COPY)                                                                 \
    REF(PAIR_COUNT)                                                                                        \
    REF(PAIRS) COPY(EVAL_OUTLIER_COUNT) COPY(EVAL_OUTLIER_LIST) COPY(PRINT_DIFF_X_DIVISIONS)               \
        COPY(PRINT_DIFF_Y_DIVISIONS) COPY(PRINT_DIFF_X_MIN) COPY(PRINT_DIFF_X_MAX) COPY(DECIMAL_PLACES)    \
            COPY(DECIMAL_PLACES_SETTING) COPY(PRINT_DIFF_Y_STEP) COPY(ACCURACY_SWITCH) COPY(MARK_OUTLIERS) \
                COPY(EVAL_OUTLIERS_REMOVED) COPY(POINT_MARKER) COPY(PRINT_GRID) COPY(PRINT_FILE_NAME)      \
                    COPY(ORIENTATION) COPY(PAGE_SCALE) COPY(TITLE_ONLY) REF(DATA_BASE_PATH) REF(DATA_NAME) \
                        REF(CURRENT_FOLDER)

// Page 10, the plot of standardized residuals: 33 parameters and the
// folder. The module reads neither AXIS_DIVISIONS nor SCALE_X; they are
// passed all the same.
#define KORVEL_RESID_PAGE_PARAMS(REF, COPY)                                                                        \
    REF(PAIR_COUNT)                                                                                                \
    REF(PAIRS) COPY(PRINT_DIFF_X_MIN) COPY(PRINT_DIFF_X_MAX) COPY(PRINT_DIFF_X_DIVISIONS)                          \
        COPY(PRINT_DIFF_Y_DIVISIONS) REF(AXIS_DIVISIONS) COPY(RESID_X_MIN) COPY(RESID_X_MAX) COPY(RESIDUAL_SD)     \
            COPY(PRINT_RESID_Y_STEP) COPY(POINT_MARKER) COPY(ACCURACY_SWITCH) COPY(MARK_OUTLIERS)                  \
                COPY(EVAL_OUTLIERS_REMOVED) COPY(PRINT_GRID) COPY(PRINT_FILE_NAME) COPY(ORIENTATION)               \
                    COPY(PAGE_SCALE) COPY(TITLE_ONLY) COPY(LAMBDA_TEXT) COPY(PRINT_RESID_Y_DIVISIONS) REF(SCALE_X) \
                        COPY(DECIMAL_PLACES) COPY(DECIMAL_PLACES_SETTING) REF(DATA_BASE_PATH) REF(DATA_NAME)       \
                            COPY(Y_MAX_TEXT) COPY(EVAL_OUTLIER_COUNT) COPY(EVAL_OUTLIER_LIST)                      \
                                COPY(PRINT_RESID_X_DIVISIONS) COPY(PRINT_RESID_X_MIN) COPY(PRINT_RESID_X_MAX)      \
                                    REF(CURRENT_FOLDER)

// Page 11, the scatter plot: 45 parameters and the folder.
#define KORVEL_SCATTER_PAGE_PARAMS(REF, COPY)                                                                       \
    REF(PAIR_COUNT)                                                                                                 \
    REF(PAIRS) COPY(X_TEXT) COPY(Y_TEXT) REF(AXIS_DIVISIONS) REF(SCALE_X) REF(SCALE_Y) REF(DATA_NAME)               \
        COPY(PRINT_FILE_NAME) REF(DATA_BASE_PATH) COPY(DECIMAL_PLACES) COPY(DECIMAL_PLACES_SETTING)                 \
            COPY(PRINT_DIFF_X_MIN) COPY(PRINT_DIFF_X_MAX) COPY(PRINT_DIFF_X_DIVISIONS) COPY(PRINT_DIFF_Y_DIVISIONS) \
                COPY(PRINT_DIFF_Y_STEP) COPY(ORIENTATION) COPY(PAGE_SCALE) COPY(TITLE_ONLY) COPY(POINT_MARKER)      \
                    COPY(ACCURACY_SWITCH) COPY(MARK_OUTLIERS) COPY(EVAL_OUTLIERS_REMOVED) COPY(PRINT_GRID)          \
                        COPY(STATS_POSITION) COPY(X_TITLE) COPY(Y_TITLE) COPY(PRINT_LINE_LEGEND) COPY(LAMBDA_TEXT)  \
                            COPY(EVAL_OUTLIER_COUNT) COPY(EVAL_OUTLIER_LIST) COPY(BOOT_LINES_OPTION)                \
                                COPY(REPLICATIONS) COPY(BOOT_SLOPES) COPY(BOOT_INTERCEPTS) COPY(BOOT_LEGEND)        \
                                    COPY(SLOPE_LOWER) COPY(SLOPE_UPPER) COPY(INTERCEPT_LOWER) COPY(INTERCEPT_UPPER) \
                                        COPY(SLOPE_LOWER_TEXT) COPY(SLOPE_UPPER_TEXT) COPY(INTERCEPT_LOWER_TEXT)    \
                                            COPY(INTERCEPT_UPPER_TEXT) REF(CURRENT_FOLDER)

#define KORVEL_PARAM_REF(name) decltype(PrintSnapshot::name) name;
#define KORVEL_PARAM_COPY(name) std::remove_cvref_t<decltype(PrintSnapshot::name)> name;
#define KORVEL_PRINT_RECORD(Record, LIST)         \
    struct Record {                               \
        LIST(KORVEL_PARAM_REF, KORVEL_PARAM_COPY) \
    };
KORVEL_PRINT_RECORD(AccuracyPageParams, KORVEL_ACCURACY_PAGE_PARAMS)
KORVEL_PRINT_RECORD(DiffPageParams, KORVEL_DIFF_PAGE_PARAMS)
KORVEL_PRINT_RECORD(ResidPageParams, KORVEL_RESID_PAGE_PARAMS)
KORVEL_PRINT_RECORD(ScatterPageParams, KORVEL_SCATTER_PAGE_PARAMS)
#undef KORVEL_PRINT_RECORD
#undef KORVEL_PARAM_COPY
#undef KORVEL_PARAM_REF

// A module's record from the snapshot, by its parameter list. The snapshot
// gives up its copies to the record.
template <class Record>
Record recordFrom(PrintSnapshot&& snapshot);

// The record of a module as the Session holds it now.
template <class Record>
Record takeRecord(const records::Session& s)
{
    return recordFrom<Record>(takePrintSnapshot(s));
}

// The two limits of a bootstrap interval as page 11 prints them:
// "+######.###", with more decimals where ends that differ would read alike
// or a limit that is not zero would read 0.
std::array<std::string, 2> limitTexts(double lower, double upper);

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

}  // namespace present::pages
