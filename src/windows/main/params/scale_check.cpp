#include "windows/main/params/scale_check.h"

#include <QObject>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <vector>

#include "windows/main/form/main_form.h"
#include "present/scale_bounds.h"
#include "windows/main/calc/calc_run.h"
#include "core/stats/axis_scale.h"
#include "core/numeric/numeric.h"
#include "platform/dialogs.h"

namespace windows::main::params {

using present::kBadDataTitle;
using present::kOutOfRangeText;
using records::MainGraphSettings;
using windows::main::form::MainForm;
using windows::main::form::ScaleCheckState;

namespace {

ScaleCheckState& guardOf(MainForm& m) { return m.scaleCheck; }

// The main window's boxes in test order: per axis the minimum, then the
// interval. The X minimum is judged twice as it was read (the lower test
// reuses the text of the upper one); a refused Y minimum is judged again as
// restored.
constexpr present::scale::BoxRow kMainBoxes[] = {
    {"EDIT8", present::scale::BoxKind::Minimum, 0, false},
    {"EDIT7", present::scale::BoxKind::Interval, 0},
    {"EDIT13", present::scale::BoxKind::Minimum, 1},
    {"EDIT12", present::scale::BoxKind::Interval, 1},
};
constexpr const char* kMaxBoxes[] = {"EDIT10", "EDIT15"};  // by tag

constexpr present::scale::CheckRow kMainRow{kMainBoxes, present::scale::MinimumTest::UpperThenLower};

constexpr present::scale::RewriteRow kMainRewrite[] = {
    {"EDIT7", true}, {"EDIT8", false}, {"EDIT13", false}, {"EDIT12", true}};

records::PlotScale::Box* scaleBoxOf(MainForm& m, const std::string& box) { return m.s.mainGraph.scale.box(box); }

bool waits(MainForm& m, const std::string& box)
{
    const records::PlotScale::Box* b = scaleBoxOf(m, box);
    return b && b->pending;
}

// The gate's judgement of the texts left: a box whose text does not wait
// (or waits for its own Enter) is left as it stands; a refusal puts back
// that box alone and the check goes on, the box judged again as restored
// where its row says so (a value in force, which is never judged).
class PendingCheck final : public present::scale::CheckWindow {
public:
    PendingCheck(MainForm& m, const std::string& entered) : m_(m), entered_(entered) {}
    bool leaves(const present::scale::BoxRow& b) override { return b.box == entered_ || !waits(m_, b.box); }
    std::optional<present::scale::Reference> reference(const present::scale::BoxRow& b) override
    {
        if (showsInForce(m_, b.box, m_.text(b.box))) return std::nullopt;
        // An axis without a scale (an empty data set's, its maximum empty
        // too) has empty boxes, which hold no value to judge. On an axis
        // with one, an emptied interval is no interval.
        if (numeric::isBlank(m_.text(b.box)) && numeric::isBlank(m_.text(kMaxBoxes[b.tag]))) return std::nullopt;
        return axisReference(m_, kMaxBoxes[b.tag]);
    }
    // A text the user left is to be one number; the value in force a
    // refusal put back is not judged.
    bool judgesNumber(const present::scale::BoxRow& b, const std::string& text) override
    {
        return !showsInForce(m_, b.box, text);
    }
    bool endShown(const present::scale::BoxRow& b, const std::string& text) override
    {
        return windows::main::params::endShown(m_, b.box, text);
    }
    void accepted(const present::scale::BoxRow& b, const std::string&) override
    {
        if (refused_.count(b.box) > 0) return;
        taken.push_back(placeOf(b.box));
        // The sign step's write ended the wait: the text waits on for the
        // gate to put it in force, so that a refusal of a box judged after it
        // puts back that box alone.
        if (records::PlotScale::Box* p = scaleBoxOf(m_, b.box)) p->pending = m_.text(b.box);
    }
    present::scale::AfterRefusal refuse(const present::scale::BoxRow& b) override
    {
        refused_.insert(b.box);
        windows::main::params::refuse(m_, b.box);
        return present::scale::AfterRefusal::GoOn;
    }
    std::vector<records::ScaleBox> taken;

private:
    records::ScaleBox placeOf(const std::string& box) const
    {
        for (records::ScaleBox p : records::kMonitorBoxes)
            if (m_.s.mainGraph.scale[p].name == box) return p;
        return records::ScaleBox::XMin;
    }
    MainForm& m_;
    const std::string& entered_;
    std::set<std::string> refused_;
};

}  // namespace

bool divisionsBlank(MainForm& m)
{
    platform::Control& c = m.control("COMBO1");
    const int i = c.index();
    return i < 0 || i >= c.count() || numeric::isBlank(c.item(i));
}

namespace {

// The sizes of the data the list shows on each axis (only the pairs the
// calculation would take count), worked out once for a revision of its rows.
void takeListedSizes(MainForm& m)
{
    ScaleCheckState& g = guardOf(m);
    const platform::Control& list = m.control("LIST1");
    if (g.listRevision == list.revision()) return;
    takeListedPairs(m, windows::main::calc::packListRows(list.items()));
}

}  // namespace

void takeListedPairs(MainForm& m, const stats::PackedPairs& kept)
{
    ScaleCheckState& g = guardOf(m);
    const std::array<double, 2> sizes = stats::pairAxisSizes(kept.x, kept.y);
    g.listedXSize = sizes[0];
    g.listedYSize = sizes[1];
    g.listRevision = m.control("LIST1").revision();
}

present::scale::Reference axisReference(MainForm& m, const std::string& maxBox)
{
    // The data the list shows, and the scale the program showed for the data
    // (the automatic one, or the one read from the side file) while the
    // boxes still show it (after a paste): a scale the program chose is
    // never refused, and none made for an earlier data set widens the bounds
    // once a calculation has scaled the data on screen. While data are on
    // screen the maximum box is not asked: a minimum or interval the user
    // typed moves it, and each accepted value would widen the next bounds.
    takeListedSizes(m);
    const ScaleCheckState& c = guardOf(m);
    const records::MainGraphSettings& g = m.s.mainGraph;
    const bool x = maxBox == kMaxBoxes[0];
    const double listed = x ? c.listedXSize : c.listedYSize;
    const double size = std::max(listed, x ? g.scale.xLargest : g.scale.yLargest);
    // Without data on screen the axis has only its maximum to go by.
    if (!(size > 0)) return present::scale::referenceOf(m.text(maxBox));
    // Data smaller than one unit of the decimals in use are shown on a scale
    // of that unit (thousandths at no decimals: 0 / 1 / 5): it is never refused.
    return present::scale::showable(present::scale::holdingData({}, size), m.s.data.DECIMAL_PLACES);
}

bool checkTakes(MainForm& m, const std::string& maxBox, double heldSize, double min, double step, int d)
{
    takeListedSizes(m);
    const ScaleCheckState& c = guardOf(m);
    const double listed = maxBox == kMaxBoxes[0] ? c.listedXSize : c.listedYSize;
    const present::scale::Reference ref =
        present::scale::showable(present::scale::holdingData({}, std::max(listed, heldSize)), d);
    const auto passes = [&](double v, present::scale::BoxKind kind) {
        const std::optional<std::string> text = numeric::formatX(v, d);
        return text && present::scale::textPasses(*text, kind, ref);
    };
    return passes(min, present::scale::BoxKind::Minimum) && passes(step, present::scale::BoxKind::Interval);
}

void showBadData(MainForm& m, const std::string& text)
{
    ++guardOf(m).messages;
    platform::msgBox(&m, text, kBadDataTitle, platform::Buttons::OK, platform::Icon::Information);
}

int refusalCount(MainForm& m) { return guardOf(m).messages; }


bool showsInForce(MainForm& m, const std::string& box, const std::string& text)
{
    const records::PlotScale::Box* b = scaleBoxOf(m, box);
    return b && numeric::trim(text) == b->text;
}

bool endShown(MainForm& m, const std::string& box, const std::string& text)
{
    if (showsInForce(m, box, text)) return true;
    // The axis's other box: a text that is no number yet stands for the
    // value in force, which the check puts back should it refuse it.
    const present::scale::BoxRow* row = nullptr;
    for (const present::scale::BoxRow& r : kMainBoxes)
        if (r.box == box) row = &r;
    if (!row) return true;
    const present::scale::BoxRow* other = nullptr;
    for (const present::scale::BoxRow& r : kMainBoxes)
        if (r.tag == row->tag && r.kind != row->kind) other = &r;
    const auto valueOf = [&m](const std::string& b) {
        std::string t = m.text(b);
        if (numeric::isBlank(t) || numeric::notOneNumber(t))
            if (const records::PlotScale::Box* in = scaleBoxOf(m, b)) t = in->text;
        return numeric::readValue(numeric::trim(t), numeric::Overflow::SignedInfinity);
    };
    const double own = numeric::readValue(numeric::trim(text), numeric::Overflow::SignedInfinity);
    const double min = row->kind == present::scale::BoxKind::Minimum ? own : valueOf(other->box);
    const double step = std::fabs(row->kind == present::scale::BoxKind::Interval ? own : valueOf(other->box));
    if (divisionsBlank(m)) return true;
    platform::Control& combo = m.control("COMBO1");
    const double n = numeric::readValue(combo.item(combo.index()), numeric::Overflow::SignedInfinity);
    if (!std::isfinite(min) || !std::isfinite(step) || !std::isfinite(n) || !(n > 0)) return true;
    const int d = m.s.data.DECIMAL_PLACES;
    const stats::AxisScale sc = stats::givenAxisScale(min, step, d, static_cast<int>(n));
    // Each axis's maximum in the picture the drawing writes it in.
    const auto picture = row->tag == 0 ? &numeric::formatX : &numeric::formatY;
    const auto whole = [d, picture](double v) {
        const std::optional<std::string> t = picture(v, d);
        return !t || t->find('%') == std::string::npos;
    };
    return whole(sc.min) && whole(sc.max);
}

bool notAValue(MainForm& m, const std::string& box, const std::string& text)
{
    return numeric::notOneNumber(text) && !showsInForce(m, box, text);
}

void refuse(MainForm& m, const std::string& box)
{
    showBadData(m, kOutOfRangeText);
    const records::PlotScale& sc = m.s.mainGraph.scale;
    // An entry that names no item (-1 names none) leaves the choice as it is.
    platform::Control& combo = m.control("COMBO1");
    if (sc.divisionsEntry >= -1 && sc.divisionsEntry < combo.count()) combo.setIndex(sc.divisionsEntry);
    if (const records::PlotScale::Box* b = sc.box(box)) m.setText(box, b->text);
    showAcceptedScale(m);
    moveFocus(m, box, true);
}

void showAcceptedScale(MainForm& m)
{
    const records::PlotScale& sc = m.s.mainGraph.scale;
    using records::ScaleBox;
    for (ScaleBox b : {ScaleBox::XInterval, ScaleBox::YInterval, ScaleBox::XMax, ScaleBox::YMax, ScaleBox::XMin,
                       ScaleBox::YMin})
        if (!sc[b].pending) m.setText(sc[b].name, sc[b].text);
}

void acceptScale(MainForm& m, AcceptedFrom from)
{
    MainGraphSettings& g = m.s.mainGraph;
    using records::ScaleBox;
    struct Row {
        ScaleBox box;
        std::string MainGraphSettings::*drawn;
    };
    const Row rows[] = {
        {ScaleBox::XInterval, &MainGraphSettings::X_STEP_TEXT}, {ScaleBox::YInterval, &MainGraphSettings::Y_STEP_TEXT},
        {ScaleBox::XMax, &MainGraphSettings::X_MAX_TEXT},       {ScaleBox::YMax, &MainGraphSettings::Y_MAX_TEXT},
        {ScaleBox::XMin, &MainGraphSettings::X_MIN_TEXT},       {ScaleBox::YMin, &MainGraphSettings::Y_MIN_TEXT},
    };
    const int d = m.s.data.DECIMAL_PLACES;
    for (const Row& r : rows) {
        const std::string text = from == AcceptedFrom::Drawn ? g.*r.drawn : m.text(g.scale[r.box].name);
        // A drawing writes the value in force in the decimals in use: the
        // user's 0.165 drawn as 0.2 is still his zoom. A box's own text is
        // another value as soon as it reads another number.
        const std::string& before = g.scale[r.box].text;
        const bool same = from == AcceptedFrom::Drawn ? present::scale::writtenAgainIn(before, text, d)
                                                      : !present::scale::anotherNumber(before, text);
        const bool typed = g.scale[r.box].typed && same;
        g.scale.show(r.box, text);
        g.scale[r.box].typed = typed;
    }
    g.scale.divisionsEntry = m.control("COMBO1").index();
}

void putScaleText(MainForm& m, const std::string& box, const std::string& text)
{
    records::PlotScale::Box* b = scaleBoxOf(m, box);
    if (!b) return;
    const bool typed = b->typed && !present::scale::anotherNumber(b->text, text);
    m.setText(box, text);
    b->text = numeric::trim(text);
    b->typed = typed;
}

void putScaleTextAgain(MainForm& m, const std::string& box, const std::string& text)
{
    records::PlotScale::Box* b = scaleBoxOf(m, box);
    if (!b) return;
    const bool typed = b->typed;
    putScaleText(m, box, text);
    b->typed = typed;
}

void forgetScale(MainForm& m) { m.s.mainGraph.scale.forgetValues(); }

void noteScaleTyped(MainForm& m, const std::string& box)
{
    if (records::PlotScale::Box* b = scaleBoxOf(m, box)) b->keyed(m.text(box));
}

void scaleBoxWritten(MainForm& m, const std::string& box)
{
    if (records::PlotScale::Box* b = scaleBoxOf(m, box)) b->pending.reset();
}

std::vector<records::ScaleBox> judgeTextsLeft(MainForm& m, const std::string& entered)
{
    PendingCheck check(m, entered);
    present::scale::checkBoxes(m, kMainRow, check);
    return check.taken;
}

void rewriteInDecimals(MainForm& m, const std::string& box)
{
    for (const present::scale::RewriteRow& r : kMainRewrite)
        if (r.box == box)
            present::scale::rewriteBoxes(m, std::span(&r, 1), m.s.data.DECIMAL_PLACES,
                                         present::scale::ZeroInterval::Kept, present::scale::Digits::Kept);
}

void moveFocus(MainForm& m, const std::string& box, bool quiet)
{
    platform::Control& c = m.control(box);
    ScaleCheckState& g = guardOf(m);
    const bool had = c.hasFocus();
    // Only a box with a focus handler takes the mark, so none is left behind.
    quiet = quiet && !had && m.hasHandler(box + "_SETFOCUS");
    // The focus handler may run inside setFocus (outside any handler) or after
    // the running handler; the mark is in place for both.
    const bool marked = quiet && !g.quietFocus.insert(box).second;
    c.setFocus();
    if (!quiet || c.hasFocus()) return;
    // Right after a message box the window is not yet active again: the box
    // becomes its focus control, and the focus comes back to it with the
    // window, which raises no focus event. The box is settled all the same,
    // once however often a run refuses into it.
    if (focusPending(m, box)) {
        if (!marked) m.fire(box + "_SETFOCUS");
    } else {
        g.quietFocus.erase(box);  // no focus event came
    }
}

bool focusPending(MainForm& m, const std::string& box)
{
    QWidget* w = m.control(box).widget();
    return !w->hasFocus() && !w->window()->isActiveWindow() && w->window()->focusWidget() == w;
}

bool takeQuietFocus(MainForm& m, const std::string& box) { return guardOf(m).quietFocus.erase(box) > 0; }

void MAIN_SCALE_CHECK(MainForm& m, ScaleCheck mode)
{
    if (mode == ScaleCheck::SkipIfNoDivision && divisionsBlank(m)) return;
    const bool rewriteGuarded =
        mode == ScaleCheck::SkipRewriteIfNoDivision || mode == ScaleCheck::SkipRewriteIfNoDivisionFocusMain;
    if (!(rewriteGuarded && divisionsBlank(m))) {
        // A text that waits stays as typed: the rewrite would show an
        // emptied interval as 0.5, a value nobody typed. The values in force
        // are shown in the decimals in use, each the same number.
        for (const present::scale::RewriteRow& r : kMainRewrite) {
            if (waits(m, r.box)) continue;
            rewriteInDecimals(m, r.box);
            putScaleText(m, r.box, m.text(r.box));
        }
    }
    if (mode == ScaleCheck::SkipRewriteIfNoDivisionFocusMain) m.takeFocus();
}

}  // namespace windows::main::params
