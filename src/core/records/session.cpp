/*
 * Works on the shared records: builds the paths of side and option files, reads option values,
 * fills the set of kept pairs, and opens and ends reduced views. A view's result fields are copied
 * aside by enterReducedView and restored by leaveReducedView through the same tables, so it must
 * be entered before a drawing of the kept pairs overwrites them. fillReducedSet touches neither
 * the flags nor the fields held aside.
 */
#include "core/records/session.h"

#include <algorithm>
#include <optional>

#include "core/files/file_io.h"
#include "core/numeric/number_read.h"
#include "core/numeric/rounding.h"
#include "core/numeric/text.h"

namespace records {
namespace {

std::string under(const std::string& folder, const std::string& name)
{
    // An empty folder gives a relative path; joining it with "/" would point at the root instead.
    if (folder.empty()) return name;
    return folder + "/" + name;
}

}  // namespace

std::string Session::sysFile(const std::string& name) const { return under(app.CURRENT_FOLDER, "SYS_F/" + name); }
std::string Session::option(const files::OptionRow& row) const
{
    return store.option(sysFile(row.file), row.emptyValue);
}
files::WriteResult Session::writeOption(const files::OptionRow& row, std::string_view value)
{
    return store.writeOption(sysFile(row.file), value);
}
std::string Session::dataFolder() const { return under(app.CURRENT_FOLDER, "DATA_F"); }
std::string Session::exportFolder() const { return under(app.CURRENT_FOLDER, "EXPORT_F"); }

// An existing side file whose name differs only in letter case is the same
// file to the user, so it is the one read and replaced.
std::string Session::sidePath(const std::string& ext) const { return sidePathOf(data.DATA_BASE_PATH, ext); }

std::string Session::sidePathOf(const std::string& stemText, const std::string& ext) const
{
    return sideFilePath(stemText, app.CURRENT_FOLDER, ext);
}

std::string sideFilePath(const std::string& stemText, const std::string& folder, const std::string& ext)
{
    const std::string stem = numeric::trim(stemText);
    // The case-blind search gets the whole path, extension included, so a stem "run1 " with ".VSC"
    // is looked up as "run1.VSC".
    return files::resolveNoCase(stem.empty() ? under(folder, ext) : stem + ext).string();
}

std::string Session::vscPath() const { return sidePath(".VSC"); }
std::string Session::hdiPath() const { return sidePath(".HDI"); }

double optionFlag(std::string_view text) { return numeric::readValue(text, numeric::Overflow::SignedInfinity); }

bool optionOn(std::string_view text) { return optionFlag(text) > 0; }

int optionChoice(const Session& s, const files::OptionRow& row)
{
    // Three steps: the number in the file, else the row's default, else 0 when the default does
    // not read as a 16-bit number either.
    return numeric::readInt16(s.option(row)).value_or(numeric::readInt16(row.emptyValue).value_or(0));
}

AccuracyBoxes::AccuracyBoxes()
{
    static constexpr const char* kNames[] = {"EDIT43", "EDIT46", "EDIT48", "EDIT50",
                                             "EDIT51", "EDIT52", "EDIT39", "EDIT40"};
    // The loop runs over the boxes, so kNames needs a name for each; a box added to the array
    // without one would read past its end.
    for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i].name = kNames[i];
}

PlotScale::Box* AccuracyBoxes::box(std::string_view name)
{
    for (PlotScale::Box& b : boxes)
        if (b.name == name) return &b;
    return nullptr;
}

void Session::forgetCalculation()
{
    // Means, deviations and lines keep their old numbers, so a reader has to ask `complete` before
    // using them.
    calc_.complete = false;
    calc_.PEARSON_SIGNIF.clear();
    calc_.SPEARMAN_SIGNIF.clear();
    calc_.PEARSON_R = 0;
    calc_.SPEARMAN_RS = 0;
    calc_.spearmanCalculated = false;
}

bool spearmanSwitchedOff(const Session& s) { return s.app.SKIP_SPEARMAN > 0; }

// A switch below 0, say -1, makes both this and spearmanSwitchedOff false: rs is not switched off,
// yet its value is not shown.
bool rsValueShown(const Session& s) { return s.app.SKIP_SPEARMAN == 0; }

}  // namespace records

namespace records {

std::string pairText(const DataSet& d, int pair, int column)
{
    // The texts of the very values evaluated: the list's own texts may have
    // moved or changed since they were calculated.
    if (pair < 1 || size_t(pair) >= d.PAIR_TEXT.size() || column < 0 || column > 1) return {};
    return numeric::trim(d.PAIR_TEXT[size_t(pair)][size_t(column)]);
}

void fillReducedSet(Session& s, std::span<const int> kept)
{
    const DataSet& d = s.data;
    OutlierSet& o = s.outliers;
    // A negative count would become a huge size_t, so it is taken as 0.
    const size_t n = size_t(std::max(0, d.PAIR_COUNT));
    o.REDUCED_PAIR_TABLE.assign(n + 1, {0.0, 0.0});
    o.REDUCED_TEXT.assign(n + 1, std::string());
    size_t k = 0;
    for (const int i : kept) {
        // A number outside the table is passed over without using up a row, so the rows stay
        // gapless: kept {2, 99, 5} of 6 pairs fills rows 1 and 2. The test on k stops a list with
        // repeats from writing past row n.
        if (i < 1 || size_t(i) > n || size_t(i) >= d.PAIR_TABLE.size() || k >= n) continue;
        ++k;
        o.REDUCED_PAIR_TABLE[k] = d.PAIR_TABLE[size_t(i)];
        o.REDUCED_TEXT[k] = pairText(d, i, 0) + "," + pairText(d, i, 1);
    }
    o.REDUCED_COUNT = int(k);
}

namespace {

// Each result field a drawing of the pairs kept writes (the view's own, a
// page's write-back, the accuracy window), beside the field its value from
// before the view waits in. A view's opening and its end both go through
// these rows, so that what one keeps aside the other puts back, field for
// field.
template <class T>
struct HeldAside {
    // Pointers to members, so a row names a field without being tied to one Session or one view.
    T StatResults::*shown;
    T HeldResults::*held;
};
// A result field that drawings of the kept pairs write needs a row here or among the switches;
// without one its value for the kept pairs would outlast the view.
constexpr HeldAside<double> kHeldNumbers[] = {
    {&StatResults::RESIDUAL_SD, &HeldResults::RESIDUAL_SD},
    {&StatResults::LS_LINE_INTERCEPT, &HeldResults::LS_LINE_INTERCEPT},
    {&StatResults::LS_LINE_SLOPE, &HeldResults::LS_LINE_SLOPE},
    {&StatResults::DEMING_LINE_INTERCEPT, &HeldResults::DEMING_LINE_INTERCEPT},
    {&StatResults::DEMING_LINE_SLOPE, &HeldResults::DEMING_LINE_SLOPE},
};
constexpr HeldAside<bool> kHeldSwitches[] = {
    {&StatResults::LS_SYX_UNAVAILABLE, &HeldResults::LS_SYX_UNAVAILABLE},
    {&StatResults::DEMING_SYX_UNAVAILABLE, &HeldResults::DEMING_SYX_UNAVAILABLE},
    {&StatResults::DEMING_LINE_UNAVAILABLE, &HeldResults::DEMING_LINE_UNAVAILABLE},
};

enum class Held { Aside, Back };

void moveHeld(Session& s, KeptView view, Held way)
{
    // Each view has its own store, so ending the evaluation view opened inside the graph view
    // gives back the graph view's figures and leaves the outer store alone.
    HeldResults& held = view == KeptView::Graph ? s.outliers.GRAPH_VIEW_HELD : s.outliers.EVAL_VIEW_HELD;
    // Generic because the two tables hold different field types.
    const auto move = [&](const auto& rows) {
        for (const auto& row : rows) {
            if (way == Held::Aside) held.*row.held = s.stats.*row.shown;
            else s.stats.*row.shown = held.*row.held;
        }
    };
    move(kHeldNumbers);
    move(kHeldSwitches);
}

// The flag that the view is shown.
bool& viewShown(Session& s, KeptView view)
{
    return view == KeptView::Graph ? s.outliers.GRAPH_OUTLIERS_REMOVED : s.outliers.EVAL_OUTLIERS_REMOVED;
}

}  // namespace

void enterReducedView(Session& s, KeptView view)
{
    bool& shown = viewShown(s, view);
    // Copies only on the first entry: a second copy would replace the earlier figures with those
    // of the kept pairs, and leaving could no longer restore them.
    if (!shown) moveHeld(s, view, Held::Aside);
    shown = true;
}

void leaveReducedView(Session& s, KeptView view)
{
    (view == KeptView::Graph ? s.graphWindow.scales : s.evalWindow.scales).leaveReducedView();
    bool& shown = viewShown(s, view);
    // The scales above are restored whatever this flag says, guarded by their own allPairs, which
    // enterReducedView does not fill. The result fields return only if they were put aside;
    // otherwise zeros or the figures of an older view would overwrite current ones.
    if (!shown) return;
    moveHeld(s, view, Held::Back);
    shown = false;
}

std::string allPairsScaleText(const Session& s, std::string_view box, const std::string& text)
{
    // The box's name picks the window. A name neither window has falls through to the evaluation
    // scales, which hand the text back unchanged.
    if (s.graphWindow.scales.shown.box(box)) return s.graphWindow.scales.storedText(box, text);
    return s.evalWindow.scales.storedText(box, text);
}

const PlotScale::Box* scaleBoxNamed(const Session& s, std::string_view name)
{
    // The first match wins: the monitor plot, then the graph window, then the evaluation window.
    // The last two are searched in `shown`, not in the scales kept aside.
    if (const PlotScale::Box* b = s.mainGraph.scale.box(name)) return b;
    if (const PlotScale::Box* b = s.graphWindow.scales.shown.box(name)) return b;
    return s.evalWindow.scales.shown.box(name);
}

PlotScale::Box* scaleBoxNamed(Session& s, std::string_view name)
{
    // Casting const away is sound here because the box found belongs to `s`, which the caller
    // passed as modifiable.
    return const_cast<PlotScale::Box*>(scaleBoxNamed(static_cast<const Session&>(s), name));
}

}  // namespace records
