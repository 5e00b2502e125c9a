#include "windows/main/calc/calc_run.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <optional>

#include "windows/main/entry/list_row.h"
#include "core/files/pair_file.h"
#include "core/numeric/numeric.h"
#include "core/numeric/lambda_text.h"
#include "core/stats/at_once.h"
#include "present/plot/significance_text.h"
#include "present/scale_rules.h"

namespace windows::main::calc {

using records::CalcResult;
using records::DataSet;
using records::MainGraphSettings;
using records::Session;
using records::StatResults;
using records::WriteKey;
using records::rsValueShown;
using records::spearmanSwitchedOff;

// The one writer of CalcResult.
class CalculationRun {
public:
    static CalcResult& results(Session& s) { return s.write(WriteKey<CalculationRun>{}); }
};

namespace {

// Every 1-based text entry 1..n present, and those after `from` empty.
void blankEntries(std::vector<std::string>& v, size_t n, size_t from = 0)
{
    if (v.size() < n + 1) v.resize(n + 1);
    for (size_t i = from + 1; i <= n; ++i) v[i].clear();
}

void storeSummary(CalcResult& r, const stats::Descriptive& x, const stats::Descriptive& y)
{
    if (x.n > 0) r.SD_X = x.sd;
    if (y.n > 0) r.SD_Y = y.sd;
    // Both columns count the same complete pairs.
    r.SUMMARY_N_X = r.SUMMARY_N_Y = static_cast<double>(x.n);
    r.SUMMARY_MAX_X = x.max;
    r.SUMMARY_MAX_Y = y.max;
    r.SUMMARY_MIN_X = x.min;
    r.SUMMARY_MIN_Y = y.min;
    r.SUMMARY_MEAN_X = x.mean;
    r.SUMMARY_MEAN_Y = y.mean;
    r.SUMMARY_SD_X = x.sd;
    r.SUMMARY_SD_Y = y.sd;
}

// The lines as drawn start as the calculation's own.
void handOver(CalcResult& r, StatResults& shown, const stats::Calculation& c)
{
    r.MEAN_X = c.moments.meanX;
    r.MEAN_Y = c.moments.meanY;
    r.PEARSON_R = c.r;
    r.SPEARMAN_RS = c.rs;
    r.spearmanCalculated = c.spearmanComputed;
    r.PEARSON_SIGNIF = present::plot::spacedLabel(c.pearson.verdict);
    r.SPEARMAN_SIGNIF = present::plot::spacedLabel(c.spearman.verdict);
    r.LS_INTERCEPT = c.leastSquares.intercept;
    r.LS_SLOPE = c.leastSquares.slope;
    r.LS_SYX = c.leastSquares.syx;
    r.DEMING_INTERCEPT = c.structural.intercept;
    r.DEMING_SLOPE = c.structural.slope;
    r.DEMING_SYX = c.structural.syx;
    shown.DEMING_LINE_UNAVAILABLE = !c.structural.lineAvailable;
    shown.LS_LINE_INTERCEPT = r.LS_INTERCEPT;
    shown.LS_LINE_SLOPE = r.LS_SLOPE;
    shown.DEMING_LINE_INTERCEPT = r.DEMING_INTERCEPT;
    shown.DEMING_LINE_SLOPE = r.DEMING_SLOPE;
}

}  // namespace

stats::PackedPairs packListRows(const std::vector<std::string>& listRows)
{
    // Each row packs on its own: a long list packs in parts side by side,
    // joined in the list's order, as the rows packed one after the other.
    return stats::packInParts(listRows.size(), [&](size_t from, size_t to, stats::PackedPairs& kept) {
        std::string xScratch, yScratch;
        for (size_t i = from; i < to; ++i) {
            const auto [x, y] = windows::main::entry::DataListRow::texts(listRows[i], xScratch, yScratch);
            stats::packPair(i, x, y, kept);
        }
    });
}

std::vector<int> leftOutRows(size_t listed, const stats::PackedPairs& kept)
{
    std::vector<int> out;
    size_t next = 0;
    for (size_t i = 0; i < listed; ++i) {
        if (next < kept.rows.size() && kept.rows[next] == i) ++next;
        else out.push_back(static_cast<int>(i) + 1);
    }
    return out;
}

CalcRecords keepCalcRecords(const Session& s)
{
    const DataSet& d = s.data;
    return {s.stats,
            s.mainGraph,
            s.settings,
            s.graphWindow,
            s.calc,
            s.app.CALC_PASS_COUNT,
            d.PAIR_COUNT,
            d.PAIR_TABLE,
            d.PAIR_TEXT,
            d.LIST_ROW_COUNT,
            d.DECIMAL_PLACES,
            d.DECIMAL_PLACES_SETTING,
            d.KEYED_ENTRY_COUNT};
}

void putBackCalcRecords(Session& s, CalcRecords&& kept)
{
    DataSet& d = s.data;
    s.stats = std::move(kept.stats);
    s.mainGraph = std::move(kept.mainGraph);
    s.settings = std::move(kept.settings);
    s.graphWindow = std::move(kept.graphWindow);
    CalculationRun::results(s) = std::move(kept.calc);
    s.app.CALC_PASS_COUNT = kept.calcPassCount;
    d.PAIR_COUNT = kept.pairCount;
    d.PAIR_TABLE = std::move(kept.pairTable);
    d.PAIR_TEXT = std::move(kept.pairText);
    d.LIST_ROW_COUNT = kept.listRowCount;
    d.DECIMAL_PLACES = kept.decimalPlaces;
    d.DECIMAL_PLACES_SETTING = kept.decimalPlacesSetting;
    d.KEYED_ENTRY_COUNT = kept.keyedEntryCount;
}

stats::PackedPairs packDataList(Session& s, const std::vector<std::string>& listRows, stats::PackedPairs* known)
{
    DataSet& d = s.data;
    stats::PackedPairs kept = known ? std::move(*known) : packListRows(listRows);
    // The rows left out leave the list: the opened file's other lines stay
    // between the pairs they stood between.
    if (kept.size() != listRows.size()) files::keepRows(d.keptLines, kept.rows);
    // The kept texts go first, the rows after them are emptied: no entry is
    // emptied only to be written.
    blankEntries(d.X_TEXT, listRows.size(), kept.size());
    blankEntries(d.Y_TEXT, listRows.size(), kept.size());
    stats::inParts(kept.size(), [&](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) {
            d.X_TEXT[i + 1] = kept.xText[i];
            d.Y_TEXT[i + 1] = kept.yText[i];
        }
    });
    d.PAIR_COUNT = static_cast<int>(kept.size());
    d.KEYED_ENTRY_COUNT = 0;
    return kept;
}

std::vector<std::string> listRowsOf(const stats::PackedPairs& kept)
{
    std::vector<std::string> rows;
    rows.reserve(kept.size());
    for (size_t i = 0; i < kept.size(); ++i)
        rows.push_back(
            windows::main::entry::DataListRow::make(static_cast<int>(i + 1), kept.xText[i], kept.yText[i]));
    return rows;
}

CalcRun runCalculation(Session& s, const std::vector<std::string>& listRows, CalcHooks& hooks,
                       stats::PackedPairs* known, ListUse use)
{
    CalcRun run;
    DataSet& d = s.data;
    StatResults& r = s.stats;
    CalcResult& figures = CalculationRun::results(s);
    // From here until the run completes the figures, the table and the texts
    // are no one calculation's: a run stopped or refused on the way leaves
    // nothing a sheet could print whole (a recalculation stopped with Z puts
    // back the calculation it was to replace).
    figures.complete = false;

    stats::PackedPairs p;
    if (use == ListUse::Packed) {
        p = packDataList(s, listRows, known);
        hooks.listRebuilt(p);
    } else {
        // The list and the texts that agree with it stay as they are.
        p = known ? std::move(*known) : packListRows(listRows);
        d.KEYED_ENTRY_COUNT = 0;
    }
    hooks.progress(3);
    if (hooks.cancelled()) {
        run.end = CalcEnd::Cancelled;
        return run;
    }

    // The decimals come from the data until the user has changed the graph.
    if (s.mainGraph.GRAPH_UPDATE_COUNT <= 1) {
        d.DECIMAL_PLACES_SETTING = p.decimals;
        hooks.progress(4);
        hooks.decimalsFound(d.DECIMAL_PLACES_SETTING);
    }

    const auto [dx, dy] = stats::describeBoth(p.x, p.y);
    s.mainGraph.STEP_CHECK_X_MAX = dx.max;
    s.mainGraph.STEP_CHECK_Y_MAX = dy.max;

    hooks.repaint();
    if (hooks.cancelled()) {
        run.end = CalcEnd::Cancelled;
        return run;
    }
    hooks.progress(6);

    hooks.sampleRows(dx, dy);
    storeSummary(figures, dx, dy);
    const size_t n = p.size();
    if (d.PAIR_TABLE.size() < n + 1) d.PAIR_TABLE.resize(n + 1);
    if (d.PAIR_TEXT.size() < n + 1) d.PAIR_TEXT.resize(n + 1);
    stats::inParts(n, [&](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) {
            d.PAIR_TABLE[i + 1] = {p.x[i], p.y[i]};
            // The packed texts are not needed after this: moved, not copied.
            d.PAIR_TEXT[i + 1][0] = std::move(p.xText[i]);
            d.PAIR_TEXT[i + 1][1] = std::move(p.yText[i]);
        }
    });
    d.PAIR_COUNT = static_cast<int>(n);
    hooks.progress(8);

    const bool skipSpearman = spearmanSwitchedOff(s);
    run.calc =
        stats::calculate(p.x, p.y, dx, dy, r.LAMBDA_TEXT, skipSpearman, [&hooks] { return hooks.cancelled(); });
    const stats::Calculation& c = run.calc;
    // The compact labels and the flags of every phase the statistics passed
    // are stored, also when the user stopped the run in a later one.
    using stats::CalcPhase;
    if (c.reached >= CalcPhase::Pearson)
        figures.PEARSON_SIGNIF_SHORT = present::plot::compactLabel(c.pearson.verdict);
    if (c.reached >= CalcPhase::Spearman) {
        figures.SPEARMAN_SIGNIF_SHORT = present::plot::compactLabel(c.spearman.verdict);
        r.LS_SYX_UNAVAILABLE = !c.leastSquares.syxAvailable;
    }
    if (c.reached >= CalcPhase::Lines) r.DEMING_SYX_UNAVAILABLE = !c.structural.syxAvailable;
    switch (c.outcome) {
    case stats::CalcOutcome::TooFewPairs: run.end = CalcEnd::TooFewPairs; return run;
    case stats::CalcOutcome::NoSpread: run.end = CalcEnd::NoSpread; return run;
    case stats::CalcOutcome::NotFinite: run.end = CalcEnd::NotFinite; return run;
    case stats::CalcOutcome::Cancelled: run.end = CalcEnd::Cancelled; return run;
    case stats::CalcOutcome::Completed: break;
    }

    hooks.progress(9);
    hooks.progress(10);
    if (c.pearson.verdict != stats::Verdict::NotTested) hooks.progress(11);
    hooks.progress(14);
    if (hooks.cancelled()) {
        run.end = CalcEnd::Cancelled;
        return run;
    }

    r.RESIDUAL_SD = c.leastSquares.syx;
    hooks.resultsText(present::plot::resultsText(c, r.LAMBDA_TEXT, !rsValueShown(s)));
    handOver(figures, r, c);
    figures.complete = true;
    hooks.progress(15);
    return run;
}

stats::AxisData mainXAxisData(const Session& s)
{
    stats::AxisData x{s.calc.SUMMARY_MIN_X, s.calc.SUMMARY_MAX_X};
    // Data below zero: the X axis holds all that the difference and residual
    // plots draw on it too, so that they show every pair.
    const auto& table = s.data.PAIR_TABLE;
    if ((s.calc.SUMMARY_MIN_X < 0 || s.calc.SUMMARY_MIN_Y < 0) && table.size() > 1) {
        const size_t n = size_t(std::clamp(s.data.PAIR_COUNT, 0, int(table.size()) - 1));
        std::optional<std::array<double, 2>> line;
        if (!s.stats.DEMING_LINE_UNAVAILABLE) line = std::array{s.calc.DEMING_INTERCEPT, s.calc.DEMING_SLOPE};
        x = stats::sharedXData(std::span(table).subspan(1, n), line, numeric::lambdaValue(s.stats.LAMBDA_TEXT));
    }
    return x;
}

void keepScaledSizes(Session& s) { keepScaledSizes(s, mainXAxisData(s)); }

void keepScaledSizes(Session& s, const stats::AxisData& x)
{
    const int d = s.data.DECIMAL_PLACES, n = s.mainGraph.AXIS_DIVISIONS;
    s.mainGraph.scale.xLargest = stats::heldExtent(x, d, n);
    s.mainGraph.scale.yLargest = stats::heldExtent({s.calc.SUMMARY_MIN_Y, s.calc.SUMMARY_MAX_Y}, d, n);
}

void keepDataSizes(Session& s)
{
    s.mainGraph.scale.xLargest = stats::sizeOf(mainXAxisData(s));
    s.mainGraph.scale.yLargest = stats::sizeOf({s.calc.SUMMARY_MIN_Y, s.calc.SUMMARY_MAX_Y});
}

std::optional<int> storedDecimalsField(std::string_view text)
{
    if (numeric::trim(text).empty() || numeric::notOneNumber(text)) return std::nullopt;
    const short d = numeric::toInt16(numeric::readValue(numeric::trimmed(text), numeric::Overflow::Throw));
    if (!present::scale::storedChoice(text)) return std::nullopt;
    return d >= 0 && d <= 4 ? std::optional<int>(d) : std::nullopt;
}

std::optional<int> storedDivisionsEntry(std::string_view text, int count)
{
    if (numeric::trim(text).empty() || numeric::notOneNumber(text)) return std::nullopt;
    // A number beyond what a double holds throws, as the redraw's reading does.
    (void)numeric::readValue(numeric::trimmed(text), numeric::Overflow::Throw);
    const std::optional<int> i = present::scale::storedChoice(text);
    return i && *i >= -1 && *i < count ? i : std::nullopt;
}

void applyAutoScales(Session& s, int divisions)
{
    MainGraphSettings& g = s.mainGraph;
    g.AXIS_DIVISIONS = divisions;
    s.data.DECIMAL_PLACES = s.data.DECIMAL_PLACES_SETTING;
    const int d = s.data.DECIMAL_PLACES;

    struct Axis {
        std::array<double, 4>& scale;
        stats::AxisData data;
        ScaleFormat format;
        AxisTexts texts;
    };
    const stats::AxisData x = mainXAxisData(s);
    keepScaledSizes(s, x);
    const Axis axes[] = {
        {g.SCALE_X, x, numeric::formatX, xAxisTexts(g)},
        {g.SCALE_Y, {s.calc.SUMMARY_MIN_Y, s.calc.SUMMARY_MAX_Y}, numeric::formatY, yAxisTexts(g)},
    };
    for (const Axis& a : axes)
        storeAxisScale(stats::autoAxisScale(a.data, d, g.AXIS_DIVISIONS), d, a.format, a.scale, a.texts);
}

AxisTexts xAxisTexts(MainGraphSettings& g) { return {g.X_MIN_TEXT, g.X_STEP_TEXT, g.X_MAX_TEXT, g.X_TICK_TEXT}; }
AxisTexts yAxisTexts(MainGraphSettings& g) { return {g.Y_MIN_TEXT, g.Y_STEP_TEXT, g.Y_MAX_TEXT, g.Y_TICK_TEXT}; }

void storeAxisScale(const stats::AxisScale& sc, int d, ScaleFormat format, std::array<double, 4>& scale,
                    const AxisTexts& texts)
{
    scale[1] = sc.min;
    scale[2] = sc.step;
    scale[3] = sc.max;
    const auto put = [&](std::string& text, double v) {
        if (auto t = format(v, d)) text = *t;
    };
    put(texts.stepText, sc.step);
    put(texts.minText, sc.min);
    put(texts.maxText, sc.max);
    for (int k = 1; k <= 9; ++k) put(texts.ticks[static_cast<size_t>(k)], sc.ticks[static_cast<size_t>(k - 1)]);
}

}  // namespace windows::main::calc
