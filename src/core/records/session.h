#pragma once
// The shared records of the program. One Session owns them for the whole
// run; tests build a fresh Session. Arrays that the program indexes from 1
// keep an unused element 0 so that entry numbers read as they are used.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/files/pair_file.h"
#include "core/files/settings_store.h"
#include "core/files/side_files.h"
#include "core/numeric/written.h"
#include "core/records/plot_scale.h"
#include "core/records/window_registry.h"

namespace windows::main::calc {
class CalculationRun;  // calc/: the calculation of all pairs
}  // namespace windows::main::calc
namespace windows::evaluation {
class BootstrapRun;  // evaluation/: the bootstrap of the evaluation window
}  // namespace windows::evaluation

namespace korvel::testing {
struct RecordWriter;  // tests set records up as their producers leave them
}

namespace records {

using windows::evaluation::BootstrapRun;
using windows::main::calc::CalculationRun;

constexpr int MAX_PAIRS = 40000;

struct DataSet {
    int PAIR_COUNT = 0;
    // PAIR_TABLE[i] = {X, Y} of pair i (1-based; element 0 unused).
    std::vector<std::array<double, 2>> PAIR_TABLE = std::vector<std::array<double, 2>>(1);
    // The texts of PAIR_TABLE's pairs, {X, Y} trimmed, as the calculation
    // that wrote the table read them (1-based). The list's texts below follow
    // every correction, deletion and typed pair at once; these stay with the
    // values the windows evaluate until the next calculation, so a file of
    // evaluated pairs holds the pairs that were evaluated. A paste of both
    // columns sets PAIR_COUNT without a calculation: until the next one
    // nothing evaluates or prints these pairs (CalcResult::complete).
    std::vector<std::array<std::string, 2>> PAIR_TEXT = std::vector<std::array<std::string, 2>>(1);
    std::vector<std::string> X_TEXT = std::vector<std::string>(1);  // 1-based
    std::vector<std::string> Y_TEXT = std::vector<std::string>(1);  // 1-based
    std::vector<std::string> PASTED_X_COLUMN = std::vector<std::string>(1);
    std::vector<std::string> PASTED_Y_COLUMN = std::vector<std::string>(1);
    int LIST_ROW_COUNT = 0;
    int Y_ROW_COUNT = 0;
    int DECIMAL_PLACES = 0;          // decimals in use, 0..4
    int DECIMAL_PLACES_SETTING = 0;  // decimals chosen (radio buttons)
    std::string DATA_FILE_PATH;      // full path of the data file
    std::string DATA_BASE_PATH;      // the path without its extension (the stem)
    std::string DATA_NAME;           // file name without folder and extension
    int KEYED_ENTRY_COUNT = 0;
    int PASTED_DATA_FLAG = 0;
    int SAVE_PROMPT_FLAG = 0;
    // Lines of the opened data file that gave no pair: the saves of this
    // data set write them back. They go with the file: another file, a paste
    // or a new entry replaces them.
    files::KeptLines keptLines;
};

// The figures of the last calculation of all pairs, written only by the
// calculation (new data clear its correlation: Session::forgetCalculation).
struct CalcResult {
    // Every figure below, PAIR_TABLE and PAIR_TEXT are of one calculation
    // that ran to its end: false from the start of a calculation until it
    // completes, and from the start of a new data set (a paste, a new entry)
    // until the next one. A printed sheet holds these figures only while it
    // is true: a correction, a deletion or a typed pair since leave it true,
    // and the sheet prints the pairs calculated.
    bool complete = false;
    double MEAN_X = 0, MEAN_Y = 0, SD_X = 0, SD_Y = 0;
    double PEARSON_R = 0, SPEARMAN_RS = 0;
    // SPEARMAN_RS is a figure the calculation computed: false when it skipped
    // rs (SPEARMAN_RS then 0), and every text and page prints no rs then.
    bool spearmanCalculated = false;
    std::string PEARSON_SIGNIF, SPEARMAN_SIGNIF;              // "( p<0.001 )"
    std::string PEARSON_SIGNIF_SHORT, SPEARMAN_SIGNIF_SHORT;  // "(p<0.001)"
    double LS_INTERCEPT = 0, LS_SLOPE = 0, LS_SYX = 0;
    double DEMING_INTERCEPT = 0, DEMING_SLOPE = 0, DEMING_SYX = 0;
    // Per-sample summary (descriptive table), unrounded.
    double SUMMARY_N_X = 0, SUMMARY_N_Y = 0, SUMMARY_MAX_X = 0, SUMMARY_MAX_Y = 0, SUMMARY_MIN_X = 0,
           SUMMARY_MIN_Y = 0, SUMMARY_MEAN_X = 0, SUMMARY_MEAN_Y = 0, SUMMARY_SD_X = 0, SUMMARY_SD_Y = 0;
};

// The figures of the pairs as last shown. Whoever shows the pairs last
// leaves them, and the next drawing reads them (page 4 prints the line and
// Syx of the last graph or page drawn), so they keep several writers, each
// for the pairs it shows, and no one else writes them:
// - the calculation (windows/main/calc/calc_run.cpp): the lines, Syx flags
//   and RESIDUAL_SD of all pairs;
// - the graph window's redraw (windows/graph/graph_render.cpp): the lines,
//   RESIDUAL_SD and Syx flags of the pairs it shows, PAIR_MEAN/PAIR_DIFF
//   and PRECISION_SD (with PRECISION_VARIANCE) of its difference plot;
// - the evaluation run (windows/evaluation/boot_run.cpp): PAIR_MEAN/PAIR_DIFF
//   and PRECISION_SD of its difference plot;
// - the accuracy window (windows/accuracy/accuracy_windows.cpp): the Syx
//   flags of the pairs it fits;
// - a report page's write-back step (present/pages/page_write_back.cpp),
//   after its drawing: the page table (present/pages/page_slots.cpp) names
//   which page's figures another page shows;
// - putting the figures from before a reduced view back when its outliers
//   come back in, the graph window's or the evaluation window's own
//   (core/records/session.cpp): the lines, RESIDUAL_SD and the Syx and line
//   flags that the view, its pages and its windows wrote for the pairs kept.
// LAMBDA_TEXT is the λ setting, written where λ is entered or read.
struct StatResults {
    bool LS_SYX_UNAVAILABLE = false;
    bool DEMING_SYX_UNAVAILABLE = false;
    std::string LAMBDA_TEXT = "1.00";
    // What the user left in the λ box without Enter (a key or a paste since
    // the program last wrote the box), which only the main window's gate
    // judges; nothing while the box shows the λ in force.
    std::optional<std::string> lambdaLeft;
    // The lines as currently drawn.
    double LS_LINE_INTERCEPT = 0, LS_LINE_SLOPE = 0;
    double DEMING_LINE_INTERCEPT = 0, DEMING_LINE_SLOPE = 0;
    double RESIDUAL_SD = 0;
    std::vector<double> PAIR_MEAN = std::vector<double>(1);  // 1-based
    std::vector<double> PAIR_DIFF = std::vector<double>(1);  // 1-based
    double PRECISION_SD = 0;
    // V = sigma^2 exactly of the graph window's difference plot: the
    // window's verdict judges sigma by it, not by sigma as rounded for its
    // text, and shows sigma beside the limit by it. Only the graph window
    // writes it: the evaluation window's plot may hold fewer pairs (its own
    // rejection), and the graph window, shown again without a redraw, still
    // shows its own.
    numeric::Written PRECISION_VARIANCE;
    // No structural relationship (data without covariance): its line is not
    // drawn and DEMING_INTERCEPT/SLOPE hold no line.
    bool DEMING_LINE_UNAVAILABLE = false;
};

// The main window's records of its monitor plot. Its scale is one value,
// `scale` (../shared/DESIGN.md, "one scale per plot"): each of its six
// boxes' value in force and whose it is, the text the user left there
// without Enter, the division entry in force, the sizes the axes were
// scaled to hold and the list revision of the pairs it was made for. Its
// boxes show it, every writer, plot and page reads it, the bounds of its
// check come from it and the pairs listed, a refusal puts it back. Only a
// calculation (the automatic scale or the one stored), the redraw from the
// side file, an Enter in a minimum or interval box, a decimals button, the
// division list, the program's own writes and the window's gate passing a
// text left change it (windows/main/params/scale_check.cpp,
// main_params.cpp). The records the drawing and the pages read (SCALE_X,
// SCALE_Y, their texts and ticks) are the scale as drawn.
struct MainGraphSettings {
    int GRAPH_UPDATE_COUNT = 0;
    int DECIMAL_PLACES_CHANGED = 0;
    int SETTINGS_RESET_FLAG = 0;
    int AXIS_DIVISIONS = 5;
    std::array<double, 4> SCALE_X{};  // 1 min, 2 step, 3 max
    std::array<double, 4> SCALE_Y{};
    double STEP_CHECK_X_MAX = 0, STEP_CHECK_Y_MAX = 0;
    std::string X_AXIS_TITLE = "X-axis", Y_AXIS_TITLE = "Y-axis";
    std::string X_MIN_TEXT, X_STEP_TEXT, X_MAX_TEXT;
    std::string Y_MIN_TEXT, Y_STEP_TEXT, Y_MAX_TEXT;
    std::array<std::string, 10> X_TICK_TEXT;  // 1..9
    std::array<std::string, 10> Y_TICK_TEXT;  // 1..9
    PlotScale scale = monitorScale();
    // The X and Y titles in force: what a title box holding a text the files
    // cannot hold gives way to, on every heading, file and page.
    std::array<std::string, 2> titlesInForce{"X-axis", "Y-axis"};
};

// The settings array whose 28 written fields form the .VSC side file.
using SettingsRecord = files::SettingsRecord;

struct GraphWindowSettings {
    std::string PRECISION_LIMIT;
    std::string GRAPH_TITLE_TEXT;  // the chart title as the evaluation button took it
    int PLOT_COLOR = 0;
    int BACKGROUND_CHOICE = 0;
    int PRECISION_MODE = 0;
    int ELLIPSE_SHOW = 0;
    int DIFF_X_DIVISIONS = 0, DIFF_Y_DIVISIONS = 0;
    int DIFF_X_DIVISIONS_CHOICE = 0, DIFF_Y_DIVISIONS_CHOICE = 0, RESID_Y_DIVISIONS_CHOICE = 0;
    // The numbers the guide texts show (a "%" text reads as 0), of the last
    // difference plot drawn: the graph window's redraw, the evaluation run
    // or a page's write-back step. Shared records, written from the
    // scale each plot is drawn with; no window's check reads them (each
    // reads the scale of the pairs it shows, below).
    double DIFF_X_MAX_GUIDE = 0, DIFF_Y_MAX_GUIDE = 0;
    // The smallest pair mean of the same plot.
    double DIFF_X_MIN_GUIDE = 0;
    double RESID_X_MIN = 0, RESID_X_MAX = 0;
    // The graph window's one scale of each plot (its difference plot: EDIT20,
    // EDIT18, EDIT19; its residual plot: EDIT22), of the pairs it shows.
    // Changed only by: a pass of the window's renderer (the scale it draws
    // and the pairs it draws, windows/graph/graph_render.cpp); the window's
    // check accepting a value left in a box and an Enter (the user's value,
    // windows/graph/graph_scales.cpp); the start (nothing typed yet); the
    // rejection, which keeps the scales of all pairs aside, and the end of
    // the reduced view, which takes them back but for what the user set
    // there (windows/graph/graph_redraw.cpp, leaveReducedView).
    ViewScales scales;
    // The data list's revision when the window's RETURN stored these
    // scales: a window opened again on that list reads them back, and each
    // value it reads back as it was keeps whose it was.
    std::uint64_t returnedOnList = 0;
};

struct EvalWindowSettings {
    // The accuracy option: on when its file's text reads above 0.
    bool ACCURACY_SWITCH = false;
    int EVAL_REDRAW_ONLY = 0;  // 0: the run draws new samples, 1: it only redraws
    // The guides of the residual plot, written from its scale (below).
    double RESID_X_MAX_GUIDE = 0, RESID_Y_MAX_GUIDE = 0;
    // The smallest Xi of the residual plot, as DIFF_X_MIN_GUIDE for the means.
    double RESID_X_MIN_GUIDE = 0;
    // The evaluation window's one scale of each plot (its difference plot:
    // EDIT28, EDIT29, EDIT30; its residual plot: EDIT31, EDIT32, EDIT33), of
    // the pairs it shows. Changed only by: the start (the side file's
    // scales, nothing typed); a run (the scale it draws, from these texts,
    // and the pairs it draws, windows/evaluation/boot_run.cpp); the window's
    // check accepting a value left in a box and an Enter (the user's value,
    // windows/evaluation/eval_form.cpp, eval_handlers.cpp); its rejection,
    // which keeps the scales of all pairs aside until a run of all pairs
    // takes them back but for what the user set in the reduced view.
    ViewScales scales;
    // The data list's revision when the window's RETURN stored these
    // scales: the window opened again on that list reads them back, and each
    // value it reads back as it was keeps whose it was.
    std::uint64_t returnedOnList = 0;
};

struct DecisionLevels {
    std::string BIAS_LIMIT_TEXT = "5.0";
};

// The number boxes of the accuracy windows, one record a box: the decision
// levels of FORM7 (EDIT43, EDIT46, EDIT48) and FORM8 (EDIT50, EDIT51,
// EDIT52), the values to predict of FORM6 (EDIT39, EDIT40). `text` is the
// value in force, one number or nothing, as the box showed it when it was
// taken (an Enter's line break out): the result beside it, the window's
// RETURN and the pages read it. `pending` is what the user left in the box
// without Enter, which only the window's gate judges. A window's start
// fills its boxes' records; every write of the program into a box leaves
// nothing pending.
struct AccuracyBoxes {
    AccuracyBoxes();
    std::array<PlotScale::Box, 8> boxes;
    // The record of the box `name`, or null.
    PlotScale::Box* box(std::string_view name);
};

// The result fields a drawing of the pairs kept writes for them, as a
// reduced view keeps them aside.
struct HeldResults {
    double RESIDUAL_SD = 0;
    bool LS_SYX_UNAVAILABLE = false;
    bool DEMING_SYX_UNAVAILABLE = false;
    double LS_LINE_INTERCEPT = 0, LS_LINE_SLOPE = 0;
    double DEMING_LINE_INTERCEPT = 0, DEMING_LINE_SLOPE = 0;
    bool DEMING_LINE_UNAVAILABLE = false;
};

struct OutlierSet {
    int GRAPH_OUTLIER_COUNT = 0;
    std::vector<int> GRAPH_OUTLIER_LIST;
    // The count of the last difference plot drawn: the graph window's
    // redraw or a page's write-back step.
    int GRAPH_OUTLIERS_FOUND = 0;
    bool GRAPH_OUTLIERS_REMOVED = false;
    bool EVAL_OUTLIERS_REMOVED = false;
    // Pair numbers screened by the last bootstrap on all pairs: entries
    // 1..EVAL_OUTLIER_COUNT (element 0 unused), in pair order.
    std::vector<int> EVAL_OUTLIER_LIST = std::vector<int>(1);
    int EVAL_OUTLIER_COUNT = 0;
    int EVAL_OUTLIERS_FOUND = 0;
    // |Y - X| / X with the sign of X (0 for X = 0), 1-based.
    std::vector<double> REL_DIFF = std::vector<double>(1);
    // The pairs kept without the outliers, rows 1..m, then zero rows up to the
    // pair count (element 0 unused), and their "X,Y" texts.
    std::vector<std::array<double, 2>> REDUCED_PAIR_TABLE = std::vector<std::array<double, 2>>(1);
    int REDUCED_COUNT = 0;
    std::vector<std::string> REDUCED_TEXT = std::vector<std::string>(1);
    // Syx of the least-squares line of the graph window's kept pairs.
    double REDUCED_LS_SYX = 0;
    // What was shown before each reduced view in the result fields that the
    // view, every page drawn in it and the windows opened from it write for
    // the pairs kept: kept aside when the view opens, put back when it ends.
    // The graph window's holds the values of all pairs; the evaluation
    // window's own, those of all pairs or of the graph window's reduced view
    // it was opened from.
    HeldResults GRAPH_VIEW_HELD, EVAL_VIEW_HELD;
};

// The last completed bootstrap of the evaluation window, written as a whole
// once its limits are known; a cancelled or failed run leaves it alone.
struct BootResults {
    int REPLICATIONS = 0;
    double SLOPE_SE = 0, SLOPE_LOWER = 0, SLOPE_UPPER = 0;
    double INTERCEPT_SE = 0, INTERCEPT_LOWER = 0, INTERCEPT_UPPER = 0;
    // Verdict texts of the last completed run, "( 比例系統誤差：誤差あり )" etc.
    std::string SLOPE_VERDICT, SLOPE_VERDICT_COPY;
    std::string INTERCEPT_VERDICT, INTERCEPT_VERDICT_COPY;
    // The replicates 1..REPLICATIONS in acceptance order (element 0 unused).
    std::vector<double> BOOT_SLOPES = std::vector<double>(1);
    std::vector<double> BOOT_INTERCEPTS = std::vector<double>(1);
};

struct ReportOptions {
    // The preview's current page (1..11); 0 until a preview opens.
    int PAGE_NO = 0;
    // The options of the previews, 0 until a preview window sets its defaults.
    int POINT_MARKER = 0;  // 1 disc, 2 square, 3 diamond, 4 open disc
    int PRINT_GRID = 0;
    int MARK_OUTLIERS = 0;
    int PRINT_FILE_NAME = 0;
    int TITLE_ONLY = 0;
    int PRINT_LINE_LEGEND = 0;
    int PRINT_EQUATION = 0;
    int PRINT_ELLIPSE = 0;
    int PRINT_ELLIPSE_LEGEND = 0;
    int STATS_POSITION = 0;
    int SCATTER_LINES_OPTION = 0;
    int BOOT_LINES_OPTION = 0;
    int BOOT_LEGEND = 0;
    int PAGE_SCALE = 0;   // 1 full size, 2 half size
    int ORIENTATION = 0;  // 1 portrait, any other value landscape
    int TITLE_FONT_SIZE = 0;
    // The scales of the window that opened the preview, as its print button
    // copied them: number texts in the plain picture of the decimals (leading
    // blanks kept), divisions as the item's number.
    std::string PRINT_DIFF_X_MIN, PRINT_DIFF_X_MAX, PRINT_DIFF_X_DIVISIONS;
    std::string PRINT_DIFF_Y_DIVISIONS, PRINT_DIFF_Y_STEP;
    std::string PRINT_RESID_X_MIN, PRINT_RESID_X_MAX, PRINT_RESID_X_DIVISIONS;
    std::string PRINT_RESID_Y_DIVISIONS, PRINT_RESID_Y_STEP;
    std::string PRINT_PRECISION_LIMIT;
    // The sheet of the page last drawn on a preview, in window pixels (the
    // page's write-back step).
    int PAGE_FRAME_LEFT = 0, PAGE_FRAME_RIGHT = 0, PAGE_FRAME_TOP = 0, PAGE_FRAME_BOTTOM = 0;

    bool operator==(const ReportOptions&) const = default;
};

struct AppState {
    int CHANGE_COUNT = 0;
    int CALC_PASS_COUNT = 0;
    int HELP_TOPIC = 1;
    // The numbers the option files' texts read as (optionFlag): the rank
    // correlation is skipped above 0 and shown at 0; the X values are keyed
    // first above 0 and in pairs at 0.
    double SKIP_SPEARMAN = 0;
    double INPUT_MODE = 0;
    std::string OS_VERSION_TEXT;
    std::string USER_NAME;
    std::string VSTORE_DATA_DIR, VSTORE_DATA_DIR_X86;
    int FULL_VIEW_0 = 0, FULL_VIEW_1 = 0, FULL_VIEW_2 = 0, FULL_VIEW_3 = 0;
    std::string CURRENT_FOLDER;  // the folder that holds DATA_F, EXPORT_F, SYS_F
    // Which plot or page the graph copy window copies (1..8; 7 the page on
    // FORM12, 8 the page on FORM14), set before that window is created.
    int COPY_SOURCE = 0;
};

// The key to a record that has one writer: only its producer (and the tests'
// RecordWriter) can make one, and the Session hands that record out for
// writing only against it. Everyone else reads the record through the
// Session's const view.
template <class Producer>
class WriteKey {
    friend Producer;
    friend korvel::testing::RecordWriter;
    WriteKey() = default;
};

// The records as stored, copied as a whole when a Session is copied.
struct SessionRecords {
    DataSet data;
    StatResults stats;
    MainGraphSettings mainGraph;
    SettingsRecord settings;
    GraphWindowSettings graphWindow;
    EvalWindowSettings evalWindow;
    DecisionLevels decision;
    AccuracyBoxes accuracyBoxes;
    OutlierSet outliers;
    ReportOptions report;
    AppState app;
    WindowRegistry windows;  // the open windows
    // The side, title and option files: every read and write of them goes
    // through here. Reading keeps what it read, so it is mutable.
    mutable files::SettingsStore store;

protected:
    CalcResult calc_;
    BootResults bootRun_;
};

struct Session : SessionRecords {
    Session() = default;
    // The views stay bound to this Session's own records.
    Session(const Session& o) : SessionRecords(o) {}
    Session(Session&& o) : SessionRecords(std::move(o)) {}
    Session& operator=(const Session& o)
    {
        SessionRecords::operator=(o);
        return *this;
    }
    Session& operator=(Session&& o)
    {
        SessionRecords::operator=(std::move(o));
        return *this;
    }

    // Records with one writer: read here, written through the writer's key.
    const CalcResult& calc = calc_;
    CalcResult& write(WriteKey<CalculationRun>) { return calc_; }
    const BootResults& boot = bootRun_;
    BootResults& write(WriteKey<BootstrapRun>) { return bootRun_; }

    // New data leave no correlation of the last calculation behind, and the
    // calculation is no longer whole for them (CalcResult::complete).
    void forgetCalculation();

    // Paths under the current folder.
    std::string sysFile(const std::string& name) const;  // SYS_F/<name>
    // An option file under SYS_F through the store.
    std::string option(const files::OptionRow& row) const;
    files::WriteResult writeOption(const files::OptionRow& row, std::string_view value);
    std::string dataFolder() const;    // DATA_F
    std::string exportFolder() const;  // EXPORT_F
    // "<stem>.VSC" / "<stem>.HDI" of the current data set (stem trimmed),
    // found whatever the case of the existing file's name.
    std::string vscPath() const;
    std::string hdiPath() const;
    std::string sidePath(const std::string& ext) const;
    // The same for the data set of stem `stem` (empty: no file yet).
    std::string sidePathOf(const std::string& stem, const std::string& ext) const;
};

// "<stem><ext>" (the stem trimmed), or "<folder>/<ext>" for a blank stem,
// found whatever the case of the existing file's name: the side-file rule of
// a data set, for callers that hold the stem without the Session.
std::string sideFilePath(const std::string& stem, const std::string& folder, const std::string& ext);

// The X (column 0) or Y (column 1) text of pair `pair` of PAIR_TABLE, trimmed,
// as the calculation read it: empty for a number outside the table. Whatever
// prints or saves the texts of evaluated pairs takes them from here.
std::string pairText(const DataSet& d, int pair, int column);

// Rows 1..k of REDUCED_PAIR_TABLE and REDUCED_TEXT ("X,Y", each trimmed)
// become the pairs numbered in `kept` (ascending, 1..N) of PAIR_TABLE and
// PAIR_TEXT, in that order; rows k+1..N are zero and empty. REDUCED_COUNT = k.
void fillReducedSet(Session& s, std::span<const int> kept);

// The two views of the pairs kept without their outliers: the graph
// window's (GRAPH_OUTLIERS_REMOVED) and the evaluation window's own
// rejection (EVAL_OUTLIERS_REMOVED). Each keeps aside what was shown before
// it in fields of its own, so that one opened inside the other (the
// evaluation window opened from the graph window's reduced view) gives back
// what the other had.
enum class KeptView { Graph, Evaluation };

// Opens a reduced view (its flag goes to 1): the result fields its drawings,
// its pages and the windows opened from it write for the pairs kept (the
// lines as drawn, RESIDUAL_SD, the Syx and line switches) are kept aside,
// unless the view is shown already.
void enterReducedView(Session& s, KeptView view = KeptView::Graph);

// Ends a reduced view: while it is shown, the values of those fields from
// before it come back and its flag goes to 0, so that nothing a drawing of
// the pairs kept wrote is read by one of all pairs; the window's scales are
// those of all pairs again, but for what the user set.
void leaveReducedView(Session& s, KeptView view = KeptView::Graph);

// The text a scale box of the graph or evaluation window stands for once
// all pairs are drawn or stored: in a reduced view, a box that still shows
// the scale the view chose stands for the scale all pairs had; any other
// text (a value the user put there since) is kept.
std::string allPairsScaleText(const Session& s, std::string_view box, const std::string& text);

// The record of the scale box `name` of any window (the main window's
// monitor plot, the graph and evaluation windows' plots as shown), or null
// for a control that is no scale box.
PlotScale::Box* scaleBoxNamed(Session& s, std::string_view name);
const PlotScale::Box* scaleBoxNamed(const Session& s, std::string_view name);

// The value of an option switch's text (SEIKA, SEIMI, MAHA, SP_SINA,
// NYUURYOKU); every window asks whether it reads above 0. A number too large
// to hold counts by its sign, so "1D309" is on and "-1D309" off, wherever it
// is read.
double optionFlag(std::string_view text);
bool optionOn(std::string_view text);

// The whole-number choice an option file holds (P_COL, G_COL, SYOSUU): its
// number rounded half to even. A number beyond the 16-bit range the choice is
// kept in, or too large to read at all, gives the file's default (what its
// empty file gives), so a damaged file never ends a command.
int optionChoice(const Session& s, const files::OptionRow& row);

// The rs line of the results texts carries its value only while the Spearman
// switch reads exactly 0.
bool rsValueShown(const Session& s);
// The calculation skips rs (unless r has no test) while the switch reads above 0.
bool spearmanSwitchedOff(const Session& s);

}  // namespace records
