#pragma once
// The calculation of the main window without the window: from the rows of
// the data list to every figure in the shared records. The window's run
// (KEISAN) drives it and draws through the hooks; benchmarks and tests run
// it on its own.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "present/plot/results_text.h"
#include "core/records/session.h"
#include "core/stats/stats.h"

namespace windows::main::calc {

using records::MainGraphSettings;
using records::Session;

// What the run shows while it works. Every hook has a silent default.
class CalcHooks {
public:
    virtual ~CalcHooks() = default;
    // Asked at the cancel points; true ends the run as cancelled.
    virtual bool cancelled() { return false; }
    virtual void progress(int blocks) {}
    // The pairs kept, in the order the rebuilt data list shows them.
    virtual void listRebuilt(const stats::PackedPairs& kept) {}
    // Decimals found in the data (only while the graph is automatic).
    virtual void decimalsFound(int decimals) {}
    // The result area is about to be filled afresh.
    virtual void repaint() {}
    virtual void sampleRows(const stats::Descriptive& x, const stats::Descriptive& y) {}
    virtual void resultsText(const present::plot::ResultsText& t) {}
};

// The data list as the open filled it, its texts read already: the pairs a
// calculation packs from its rows, and whether those rows are the very rows
// the calculation rebuilds from the pairs it keeps. It speaks for the list
// only while the list stands at revision `listRevision` (0: for none).
struct ReadRows {
    std::uint64_t listRevision = 0;
    stats::PackedPairs kept;
    bool rowsAsRebuilt = false;
};

enum class CalcEnd { Completed, TooFewPairs, NoSpread, NotFinite, Cancelled };

struct CalcRun {
    CalcEnd end = CalcEnd::Completed;
    stats::Calculation calc;
};

// The pairs kept from the rows of the data list, as the calculation packs them.
stats::PackedPairs packListRows(const std::vector<std::string>& listRows);
// The rows (numbered from 1) of a list of `listed` rows that the packing did
// not keep: a value missing on either side, or a text that is no number.
std::vector<int> leftOutRows(size_t listed, const stats::PackedPairs& kept);

// What a run writes into the records, kept before a run that is to change
// nothing should it not finish.
struct CalcRecords {
    records::StatResults stats;
    records::MainGraphSettings mainGraph;
    records::SettingsRecord settings;
    records::GraphWindowSettings graphWindow;
    records::CalcResult calc;
    int calcPassCount = 0;
    int pairCount = 0;
    std::vector<std::array<double, 2>> pairTable;
    std::vector<std::array<std::string, 2>> pairText;
    int listRowCount = 0;
    int decimalPlaces = 0;
    int decimalPlacesSetting = 0;
    int keyedEntryCount = 0;
};
CalcRecords keepCalcRecords(const Session& s);
void putBackCalcRecords(Session& s, CalcRecords&& kept);

// Packs the list rows into the data set (texts, PAIR_COUNT, no keyed entries
// pending) and returns the pairs kept. `known`, when given, holds the pairs
// packed from these very rows already (ReadRows): they are taken over
// instead of reading the rows again.
stats::PackedPairs packDataList(Session& s, const std::vector<std::string>& listRows,
                                stats::PackedPairs* known = nullptr);

// The rows of the data list that shows the kept pairs, numbered from 1.
std::vector<std::string> listRowsOf(const stats::PackedPairs& kept);

// What the run does with the data list.
enum class ListUse {
    Packed,  // the rows it leaves out leave the list and the data set's texts
    Kept,    // a setting changed: every row stays, the results are of the complete pairs
};

// The run from the packed pairs to the stored results, with the lambda text
// already checked into StatResults.LAMBDA_TEXT. Refusals and a cancel end it
// early; what it wrote before stays. `listRows` may be the list's own rows:
// the run reads them only before listRebuilt. `known` as for packDataList.
CalcRun runCalculation(Session& s, const std::vector<std::string>& listRows, CalcHooks& hooks,
                       stats::PackedPairs* known = nullptr, ListUse use = ListUse::Packed);

// Automatic scales of the monitor plot: both axes from 0 in `divisions`
// divisions, the decimals in use taken from the decimals setting, the
// 13-character texts and tick texts (left as they were for decimals without
// a picture).
void applyAutoScales(Session& s, int divisions = 5);
// What the main window's X axis is to hold: the X values, and with data below
// zero also the pair means and the structural line's points that the
// difference and residual plots draw on it.
stats::AxisData mainXAxisData(const Session& s);
// Keeps the size of the data the axes are scaled for now with the ends of
// their automatic scale (the sizes of the monitor plot's scale).
void keepScaledSizes(Session& s);
// The same with the X axis data mainXAxisData() gave already.
void keepScaledSizes(Session& s, const stats::AxisData& x);
// The same for a stored scale: the size of the data alone, which the ends of
// the scale drawn widen as it is shown. No automatic scale is drawn, and one
// in the division count and decimals in force as the run paints (not those
// stored) would widen the bounds beyond the plot.
void keepDataSizes(Session& s);

// The stored fields the monitor redraw reads its decimals and divisions from,
// read as it reads them, so that what is judged of a stored scale is what
// would be drawn. A field no choice could have stored (not one whole
// number: "abc", "2z", "2.5") is none. Each throws numeric::OverflowError
// for a number too large to hold. The decimals a field names (0 to 4), else
// none (blank, or no box has a picture for them):
std::optional<int> storedDecimalsField(std::string_view text);
// The entry of the divisions list of `count` entries a stored choice names
// (-1 for no entry picked), else none (blank, or no such entry):
std::optional<int> storedDivisionsEntry(std::string_view text, int count);

// The texts of one monitor-plot axis, as the shared record keeps them.
struct AxisTexts {
    std::string& minText;
    std::string& stepText;
    std::string& maxText;
    std::array<std::string, 10>& ticks;  // 1..9 used
};
AxisTexts xAxisTexts(MainGraphSettings& g);
AxisTexts yAxisTexts(MainGraphSettings& g);

// Stores an axis scale in the record: the figures in scale[1..3] and the
// texts in the picture `format` gives for d (all left as they were for
// decimals without a picture).
using ScaleFormat = std::optional<std::string> (*)(double, int);
void storeAxisScale(const stats::AxisScale& sc, int d, ScaleFormat format, std::array<double, 4>& scale,
                    const AxisTexts& texts);

}  // namespace windows::main::calc
