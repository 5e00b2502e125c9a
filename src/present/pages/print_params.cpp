/*
 * Gathers what the report pages print from a session into one snapshot, then deals the snapshot
 * out into the parameter record of a single page. Lists are copied into fresh 1-based arrays sized
 * from the pair or replicate count, and many options are narrowed to 16 bits on the way.
 * takePrintSnapshot comes first; recordFrom then consumes its result, so a further record needs a
 * new snapshot.
 */
#include "present/pages/print_params.h"

#include <algorithm>
#include <utility>

#include "core/numeric/number_format.h"

namespace present::pages {

namespace {

// A 16-bit copy of a record's int, as the module's parameter holds it.
std::int16_t i16(int v) { return static_cast<std::int16_t>(v); }
// An exact match for a bool argument, so flags take this overload rather than being promoted to
// int.
std::int16_t i16(bool v) { return v ? 1 : 0; }

// A negative count becomes 0 before it sizes an array. The snapshot's own PAIR_COUNT is passed on
// as stored.
int pairCount(const records::Session& s) { return std::max(0, s.data.PAIR_COUNT); }

// Copies entries 1..count of a 1-based source into a fresh array of `bound`,
// leaving the rest empty or zero; the source is never read past its end.
template <class T, class Source>
std::vector<T> copyUpTo(const Source& from, int count, int bound)
{
    // One element more than bound, because entry 0 is unused: a bound of 8 gives indices 0 to 8.
    std::vector<T> out(std::size_t(std::max(bound, 0)) + 1);
    // The smallest of the three limits wins, so neither array is overrun. An empty source gives -1
    // here, and the loop copies nothing.
    const int last = std::min({count, bound, int(from.size()) - 1});
    for (int i = 1; i <= last; ++i) out[std::size_t(i)] = T(from[std::size_t(i)]);
    return out;
}

// Three pairs give a bound of 8: entries 1 to 3 hold texts, while 0 and 4 to 8 stay empty.
std::vector<std::string> textCopy(const std::vector<std::string>& texts, int n)
{
    return copyUpTo<std::string>(texts, n, n + 5);
}

// The module reads entries 1..N of the list, so its bound follows N;
// only the C entries in use are copied.
std::vector<std::int32_t> outlierCopy(const records::Session& s)
{
    // With 10 pairs and 2 outliers the array runs to index 15; entries 1 and 2 are copied and the
    // rest are 0, so a reader going up to N finds zeros after the outliers.
    const int n = pairCount(s);
    return copyUpTo<std::int32_t>(s.outliers.EVAL_OUTLIER_LIST, s.outliers.EVAL_OUTLIER_COUNT, n + 5);
}

std::vector<double> bootCopy(const std::vector<double>& replicates, int r)
{
    // Clamped before the 5 is added, so a negative replicate count still gives six zeros, indices
    // 0 to 5.
    r = std::max(r, 0);
    return copyUpTo<double>(replicates, r, r + 5);
}

}  // namespace

// Both limits go into one formatting call, so callers pass the whole pair even when they want a
// single text: index 0 is the lower limit and index 1 the upper.
std::array<std::string, 2> limitTexts(double lower, double upper)
{
    return numeric::formatApart(lower, upper, "+######.###");
}

PrintSnapshot takePrintSnapshot(const records::Session& s)
{
    const auto& d = s.data;
    const auto& o = s.report;
    const auto& b = s.boot;
    const int n = pairCount(s);
    // Designated initialisers must follow the order in which the members are declared, so a new
    // member has to be added at its declared place and not simply at the end.
    return PrintSnapshot{
        .PAIR_COUNT = d.PAIR_COUNT,
        .PAIRS = d.PAIR_TABLE,
        .AXIS_DIVISIONS = s.mainGraph.AXIS_DIVISIONS,
        .SCALE_X = s.mainGraph.SCALE_X,
        .SCALE_Y = s.mainGraph.SCALE_Y,
        .DATA_BASE_PATH = d.DATA_BASE_PATH,
        .DATA_NAME = d.DATA_NAME,
        .CURRENT_FOLDER = s.app.CURRENT_FOLDER,
        .X_TEXT = textCopy(d.X_TEXT, n),
        .Y_TEXT = textCopy(d.Y_TEXT, n),
        .EVAL_OUTLIER_COUNT = s.outliers.EVAL_OUTLIER_COUNT,
        .EVAL_OUTLIER_LIST = outlierCopy(s),
        .EVAL_OUTLIERS_REMOVED = i16(s.outliers.EVAL_OUTLIERS_REMOVED),
        .ACCURACY_SWITCH = s.evalWindow.ACCURACY_SWITCH,
        .LAMBDA_TEXT = s.stats.LAMBDA_TEXT,
        .RESIDUAL_SD = s.stats.RESIDUAL_SD,
        .RESID_X_MIN = s.graphWindow.RESID_X_MIN,
        .RESID_X_MAX = s.graphWindow.RESID_X_MAX,
        .Y_MAX_TEXT = s.mainGraph.Y_MAX_TEXT,
        .X_TITLE = s.mainGraph.X_AXIS_TITLE,
        .Y_TITLE = s.mainGraph.Y_AXIS_TITLE,
        .DECIMAL_PLACES = i16(d.DECIMAL_PLACES),
        .DECIMAL_PLACES_SETTING = i16(d.DECIMAL_PLACES_SETTING),
        .PRINT_DIFF_X_MIN = o.PRINT_DIFF_X_MIN,
        .PRINT_DIFF_X_MAX = o.PRINT_DIFF_X_MAX,
        .PRINT_DIFF_X_DIVISIONS = o.PRINT_DIFF_X_DIVISIONS,
        .PRINT_DIFF_Y_DIVISIONS = o.PRINT_DIFF_Y_DIVISIONS,
        .PRINT_DIFF_Y_STEP = o.PRINT_DIFF_Y_STEP,
        .PRINT_RESID_X_MIN = o.PRINT_RESID_X_MIN,
        .PRINT_RESID_X_MAX = o.PRINT_RESID_X_MAX,
        .PRINT_RESID_X_DIVISIONS = o.PRINT_RESID_X_DIVISIONS,
        .PRINT_RESID_Y_DIVISIONS = o.PRINT_RESID_Y_DIVISIONS,
        .PRINT_RESID_Y_STEP = o.PRINT_RESID_Y_STEP,
        .PRINT_FILE_NAME = i16(o.PRINT_FILE_NAME),
        .MARK_OUTLIERS = i16(o.MARK_OUTLIERS),
        .POINT_MARKER = i16(o.POINT_MARKER),
        .PRINT_GRID = i16(o.PRINT_GRID),
        .TITLE_ONLY = i16(o.TITLE_ONLY),
        .ORIENTATION = i16(o.ORIENTATION),
        .PAGE_SCALE = i16(o.PAGE_SCALE),
        .STATS_POSITION = i16(o.STATS_POSITION),
        .PRINT_LINE_LEGEND = i16(o.PRINT_LINE_LEGEND),
        .BOOT_LEGEND = i16(o.BOOT_LEGEND),
        .BOOT_LINES_OPTION = i16(o.BOOT_LINES_OPTION),
        .REPLICATIONS = i16(b.REPLICATIONS),
        .BOOT_SLOPES = bootCopy(b.BOOT_SLOPES, b.REPLICATIONS),
        .BOOT_INTERCEPTS = bootCopy(b.BOOT_INTERCEPTS, b.REPLICATIONS),
        .SLOPE_SE = b.SLOPE_SE,
        .INTERCEPT_SE = b.INTERCEPT_SE,
        .SLOPE_LOWER = b.SLOPE_LOWER,
        .SLOPE_UPPER = b.SLOPE_UPPER,
        .INTERCEPT_LOWER = b.INTERCEPT_LOWER,
        .INTERCEPT_UPPER = b.INTERCEPT_UPPER,
        .SLOPE_LOWER_TEXT = limitTexts(b.SLOPE_LOWER, b.SLOPE_UPPER)[0],
        .SLOPE_UPPER_TEXT = limitTexts(b.SLOPE_LOWER, b.SLOPE_UPPER)[1],
        .INTERCEPT_LOWER_TEXT = limitTexts(b.INTERCEPT_LOWER, b.INTERCEPT_UPPER)[0],
        .INTERCEPT_UPPER_TEXT = limitTexts(b.INTERCEPT_LOWER, b.INTERCEPT_UPPER)[1],
    };
}

// The one mapper: each member of a record in its list's order, a shared
// field bound to itself, a copy moved out of the snapshot (no member is
// listed twice in one record).
#define KORVEL_TAKE_REF(name) snap.name,
// Moving spares a second copy of the arrays and texts, but leaves the snapshot's member in a
// moved-from state, so a snapshot should fill one record and then be dropped.
#define KORVEL_TAKE_COPY(name) std::move(snap.name),
// LIST is a macro that applies one of the two macros above to each of its entries, and each use
// expands to an initialiser with its own comma, such as "snap.PAIR_COUNT,". The braces fill the
// record by position, not by name, so the list's order must be the order of the record's members;
// two swapped entries of the same type would compile and print the wrong value.
#define KORVEL_RECORD_FROM(Record, LIST)                        \
    template <>                                                 \
    Record recordFrom<Record>(PrintSnapshot && snap)            \
    {                                                           \
        return Record{LIST(KORVEL_TAKE_REF, KORVEL_TAKE_COPY)}; \
    }
// One specialisation per page record. A new page needs its record, its list and a line here,
// before the helper macros are undefined.
KORVEL_RECORD_FROM(AccuracyPageParams, KORVEL_ACCURACY_PAGE_PARAMS)
KORVEL_RECORD_FROM(DiffPageParams, KORVEL_DIFF_PAGE_PARAMS)
KORVEL_RECORD_FROM(ResidPageParams, KORVEL_RESID_PAGE_PARAMS)
KORVEL_RECORD_FROM(ScatterPageParams, KORVEL_SCATTER_PAGE_PARAMS)
#undef KORVEL_RECORD_FROM
#undef KORVEL_TAKE_COPY
#undef KORVEL_TAKE_REF

}  // namespace present::pages
