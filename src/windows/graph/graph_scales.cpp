// The graph window's scale boxes: the one check, the Enter commit, the
// division lists and the update buttons.
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <stdexcept>
#include <vector>

#include "platform/commit.h"
#include "present/main_window.h"
#include "present/window_chrome.h"
#include "present/scale_bounds.h"
#include "present/scale_rules.h"
#include "present/hover.h"
#include "present/program_error.h"
#include "core/files/side_files.h"
#include "windows/graph/graph_open.h"
#include "windows/graph/graph_redraw.h"
#include "windows/graph/graph_render.h"
#include "windows/graph/graph_steps.h"
#include "platform/busy_pointer.h"
#include "windows/graph/graph_window.h"
#include "core/numeric/numeric.h"
#include "platform/dialogs.h"

namespace windows::graph {

using platform::splitCommit;
using present::MainWindow;
using present::kBadDataTitle;
using present::kOutOfRangeText;
using present::kTooSmallText;
using present::unloadHoverPopup;
using records::Session;
namespace {

// ---- the scale boxes and the scales of their plots ----

enum class Guide { X, Y, Residual };

// In the order the check tests them; the tag is the box's axis.
constexpr present::scale::BoxRow kScaleBoxes[] = {
    {"EDIT20", present::scale::BoxKind::Minimum, int(Guide::X)},
    {"EDIT18", present::scale::BoxKind::Interval, int(Guide::X)},
    {"EDIT19", present::scale::BoxKind::Interval, int(Guide::Y)},
    {"EDIT22", present::scale::BoxKind::Interval, int(Guide::Residual)},
};

// In the order a pass rewrites them; an interval of 0 stays 0 (not set).
constexpr present::scale::RewriteRow kRewriteOrder[] = {
    {"EDIT18", false}, {"EDIT19", false}, {"EDIT20", false}, {"EDIT22", false}};

const present::scale::BoxRow& scaleBox(const std::string& name)
{
    for (const present::scale::BoxRow& b : kScaleBoxes)
        if (name == b.box) return b;
    throw std::invalid_argument("no scale box " + name);
}

// The scale of the plot a box belongs to, as the window shows it, and the
// box's place in it.
records::PlotScale& plotOf(Session& s, const present::scale::BoxRow& b)
{
    return Guide(b.tag) == Guide::Residual ? s.graphWindow.scales.shown.residual
                                           : s.graphWindow.scales.shown.difference;
}
records::ScaleBox placeOf(const present::scale::BoxRow& b)
{
    if (Guide(b.tag) != Guide::X) return records::ScaleBox::YInterval;
    return b.kind == present::scale::BoxKind::Minimum ? records::ScaleBox::XMin : records::ScaleBox::XInterval;
}
records::PlotScale::Box& scaleOf(Session& s, const present::scale::BoxRow& b) { return plotOf(s, b)[placeOf(b)]; }

// A refusal: told, and its own box back to its value in force.
void refuseBox(GraphForm& g, const present::scale::BoxRow& b);
// What follows an act's refusals: the window drawn afresh on the values in
// force, the tidy-up, one change more.
void redrawAfterRefusal(GraphForm& g);

// The list whose divisions the box's axis is drawn with.
const char* divisionsList(const present::scale::BoxRow& b)
{
    switch (Guide(b.tag)) {
    case Guide::X: return "COMBO2";
    case Guide::Y: return "COMBO3";
    case Guide::Residual: return "COMBO4";
    }
    return "COMBO2";
}

// The bounds of a box: those of its plot as shown. In the reduced view an
// axis whose kept pairs give it none (every kept difference 0) is bounded by
// the pairs its next drawing draws, all of them: a value their redraw would
// refuse is refused now, with its message, not put back without a word.
std::optional<present::scale::Reference> boxBounds(Session& s, const present::scale::BoxRow& b)
{
    if (auto bounds = graphBoxBounds(plotOf(s, b), placeOf(b))) return bounds;
    const std::optional<records::WindowScales>& all = s.graphWindow.scales.allPairs;
    if (!all) return std::nullopt;
    return graphBoxBounds(Guide(b.tag) == Guide::Residual ? all->residual : all->difference, placeOf(b));
}

// The bounds of the box `b` for the pairs drawn next: what an interval the
// program puts in place is held to.
std::optional<present::scale::Reference> nextBounds(Session& s, const present::scale::BoxRow& b)
{
    const records::WindowScales& next = s.graphWindow.scales.drawnNext();
    return graphBoxBounds(Guide(b.tag) == Guide::Residual ? next.residual : next.difference, placeOf(b));
}

// An interval the decimals in use show as 0 is too small: it gives way to
// the least that keeps every pair its plot draws next on the axis (with the
// divisions its list shows, from the minimum in force): in the reduced view,
// all pairs, which every drawing but the rejection's own draws. So, with
// `stats::Reach::Largest`, is one nobody typed whose divisions no longer
// reach those pairs. Nothing when `value` is not too small.
// `taking`: a taker judges the texts left in the boxes, a minimum left there
// among them; an Enter in the minimum box judges its own text after the
// taker, so the taker's axis is drawn from the minimum in force.
std::optional<double> raisedInterval(GraphForm& g, const present::scale::BoxRow& b, double value, bool taking = false,
                                     stats::Reach reach = stats::Reach::Zoom)
{
    Session& s = g.m.s;
    const int d = s.data.DECIMAL_PLACES;
    const records::WindowScales& next = s.graphWindow.scales.drawnNext();
    const records::PlotScale& plot = Guide(b.tag) == Guide::Residual ? next.residual : next.difference;
    double minimum = 0;
    if (Guide(b.tag) == Guide::X) {
        const present::scale::BoxRow& min = kScaleBoxes[0];
        const records::PlotScale::Box& inForce = scaleOf(s, min);
        const std::string shown = inForce.pending && !taking ? inForce.text : g.text(min.box);
        minimum =
            present::scale::minimumInForce(shown, inForce.text, graphBoxBounds(plot, records::ScaleBox::XMin), d);
    }
    const stats::IntervalLimit kept = present::scale::windowInterval(
        plot, placeOf(b), value, d, present::scale::selectedDivisions(g.control(divisionsList(b))), minimum, reach);
    if (!kept.tooSmall) return std::nullopt;
    return kept.interval;
}

// Told once an act, however many intervals it raised, once their boxes show
// them: each step that raises one owes it, and the act tells what is owed
// where every box shows the new scale.
void oweTooSmall(GraphForm& g) { g.tooSmall.owe(); }
void tellTooSmall(GraphForm& g) { g.tooSmall.tellOwed(g); }

// An interval the program puts in place in the box `b`: in force as its own,
// for the pairs drawn next (in the reduced view, all pairs, whose scale the
// view gives way to as it ends).
void putInPlace(GraphForm& g, const present::scale::BoxRow& b, const std::string& text)
{
    Session& s = g.m.s;
    g.setText(b.box, text);
    present::scale::acceptBoxText(scaleOf(s, b), text, present::scale::Whose::Program);
    if (std::optional<records::WindowScales>& all = s.graphWindow.scales.allPairs)
        present::scale::acceptBoxText((Guide(b.tag) == Guide::Residual ? all->residual : all->difference)[placeOf(b)],
                                      text, present::scale::Whose::Program);
}

// Which boxes a check judges: those whose texts wait as the user left them
// (a taker's), or every box of its row (an Enter's own box).
enum class Judged { Pending, Row };

// The range test (strictly inside +/- 5 times what the pairs drawn give the
// box's axis) and, for intervals, the zero test. A Y axis whose pairs give 0
// leaves its box untested (all pairs of one mean, X = Y in every pair, or a
// largest residual of 0 would otherwise refuse every value and lock the
// user in the window); an X interval is still held to its zero test. An
// Enter's own refusal ends its check; a taker's puts back the refused box
// and judges the others on, each by itself.
class GraphCheckWindow final : public present::scale::CheckWindow {
public:
    explicit GraphCheckWindow(GraphForm& g, Judged judged = Judged::Row, std::string_view entered = {})
        : g_(g), judged_(judged), entered_(entered)
    {
    }
    bool leaves(const present::scale::BoxRow& b) override
    {
        return judged_ == Judged::Pending && (!scaleOf(g_.m.s, b).pending || b.box == entered_);
    }
    std::optional<present::scale::Reference> reference(const present::scale::BoxRow& b) override
    {
        return boxBounds(g_.m.s, b);
    }
    present::scale::AfterRefusal refuse(const present::scale::BoxRow& b) override
    {
        refuseBox(g_, b);
        refused.push_back(&b);
        if (judged_ == Judged::Row) {
            redrawAfterRefusal(g_);
            return present::scale::AfterRefusal::Stop;
        }
        return present::scale::AfterRefusal::GoOn;
    }
    // A text left in an interval box without Enter is taken as Enter takes
    // it: one the decimals show as 0 (not 0 itself, which stands for no
    // interval) gives way to the least that holds the pairs, which the
    // bounds always take (a fifth of the axis's span at most, with the
    // fewest divisions a list offers).
    void accepted(const present::scale::BoxRow& b, const std::string& text) override
    {
        if (b.kind != present::scale::BoxKind::Interval || isRefused(b)) return;
        const double v = numeric::readValue(text, numeric::Overflow::SignedInfinity);
        if (!std::isfinite(v) || v == 0) return;
        const bool taking = judged_ == Judged::Pending && entered_ != kScaleBoxes[0].box;
        if (const std::optional<double> raised = raisedInterval(g_, b, v, taking)) {
            g_.setText(b.box, displayForm(*raised, g_.m.s.data.DECIMAL_PLACES));
            replaced.push_back(&b);
        }
    }
    // A text the user put in a box is to be one number.
    bool judgesNumber(const present::scale::BoxRow& b, const std::string& text) override
    {
        return numeric::trim(text) != scaleOf(g_.m.s, b).text;
    }
    // Every box is rewritten in the mask of the decimals in use.
    std::string shown(const present::scale::BoxRow&, const std::string& text) override
    {
        return present::scale::shownText(text, g_.m.s.data.DECIMAL_PLACES);
    }

    bool isRefused(const present::scale::BoxRow& b) const
    {
        return std::find(refused.begin(), refused.end(), &b) != refused.end();
    }
    bool isReplaced(const present::scale::BoxRow& b) const
    {
        return std::find(replaced.begin(), replaced.end(), &b) != replaced.end();
    }

    // The boxes whose text gave way to the interval that holds the pairs.
    std::vector<const present::scale::BoxRow*> replaced;
    // The boxes refused, each back to its value in force.
    std::vector<const present::scale::BoxRow*> refused;

private:
    GraphForm& g_;
    Judged judged_;
    std::string_view entered_;  // the box an Enter judges itself after the taker
};

// The user's value in force in the box `b`.
void acceptUsers(GraphForm& g, const present::scale::BoxRow& b, const std::string& text)
{
    present::scale::acceptBoxText(scaleOf(g.m.s, b), text, present::scale::Whose::User);
}

EmptiedEntries entriesOf(const present::scale::BoxRow& b)
{
    return Guide(b.tag) == Guide::Residual ? EmptiedEntries::Residual : EmptiedEntries::Difference;
}

void emptyEntries(Session& s, EmptiedEntries which)
{
    if (which == EmptiedEntries::None) return;
    using E = files::VscEntry;
    const auto entries = which == EmptiedEntries::Difference
                             ? E::range(E::EVAL_DIFF_X_MIN, E::EVAL_DIFF_Y_DIVISIONS)
                             : E::range(E::EVAL_RESID_X_MIN, E::EVAL_RESID_Y_DIVISIONS);
    for (E::Id e : entries) s.settings.SETTINGS[e].clear();
}

// A refusal of the window: the message, and the refused box back to its
// value in force. The other boxes keep what the act put in force.
void refuseBox(GraphForm& g, const present::scale::BoxRow& b)
{
    platform::msgBox(&g, kOutOfRangeText, kBadDataTitle, platform::Buttons::OK, platform::Icon::Information);
    g.setText(b.box, scaleOf(g.m.s, b).text);
}

// After an act's refusals the window is drawn afresh on the values in force,
// tidied, and counts one change more. A redraw of the stored results would
// set the boxes to scales of its own (the main window's axis once the
// decimals were chosen) over labels left from the accepted ones; the
// recomputing pass draws the plots clean from the boxes and from what the
// accepted values stored.
void redrawAfterRefusal(GraphForm& g)
{
    redrawAsAccepted(g);
    FOC_2(g);
    g.m.s.app.CHANGE_COUNT += 1;
}

// The intervals nobody typed that a division pick in `list` (or, for the
// X interval, a minimum accepted: "EDIT20") leaves standing, where their
// axes as accepted `before` it reached the pairs drawn next and no longer
// do: each is told and gives way to the least that does, the program's as
// the one it replaces was. One that its box would refuse is never written.
// What it raised is owed the act's one message.
void holdIntervalsToPairs(GraphForm& g, const std::string& changed, const records::WindowScales& before)
{
    Session& s = g.m.s;
    const int d = s.data.DECIMAL_PLACES;
    const records::WindowScales& next = s.graphWindow.scales.drawnNext();
    const auto valueOf = [](const std::string& t) {
        return numeric::readValue(t, numeric::Overflow::SignedInfinity);
    };
    for (const present::scale::BoxRow& b : kScaleBoxes) {
        if (b.kind != present::scale::BoxKind::Interval) continue;
        if (changed != divisionsList(b) && !(changed == kScaleBoxes[0].box && Guide(b.tag) == Guide::X)) continue;
        // A text left in the box that no taker judged yet is the user's too.
        const records::PlotScale::Box& box = scaleOf(s, b);
        const double v = valueOf(box.text);
        if (box.typed || box.pending || !std::isfinite(v) || v == 0) continue;
        const bool residual = Guide(b.tag) == Guide::Residual;
        const records::PlotScale& was = residual ? before.residual : before.difference;
        const bool x = placeOf(b) == records::ScaleBox::XInterval;
        if (!present::scale::windowAxisReaches(residual ? next.residual : next.difference, placeOf(b),
                                               valueOf(was[placeOf(b)].text), d, x ? was.xDivisions : was.yDivisions,
                                               x ? valueOf(was[records::ScaleBox::XMin].text) : 0.0))
            continue;
        const std::optional<double> raised = raisedInterval(g, b, v, false, stats::Reach::Largest);
        if (!raised) continue;
        const std::string text = displayForm(*raised, d);
        if (!present::scale::textPasses(text, b.kind, nextBounds(s, b))) continue;
        putInPlace(g, b, text);
        oweTooSmall(g);
    }
}

}  // namespace

namespace {

// One box shown in the mask of the decimals in use.
void rewriteInDecimals(GraphForm& g, const present::scale::RewriteRow& r)
{
    present::scale::rewriteBoxes(g, std::span(&r, 1), g.m.s.data.DECIMAL_PLACES, present::scale::ZeroInterval::Kept);
}

// The closing rewrite of every value in force, but one whose box holds a
// text that waits for a taker: the same number, whoever's it is, shown in
// the mask of the decimals in use.
void rewriteSettled(GraphForm& g, std::string_view except = {})
{
    for (const present::scale::RewriteRow& r : kRewriteOrder) {
        records::PlotScale::Box& box = scaleOf(g.m.s, scaleBox(r.box));
        if (r.box == except || box.pending) continue;
        const auto t = present::scale::reformatted(box.text, g.m.s.data.DECIMAL_PLACES, r.zeroToHalf);
        if (!t) continue;
        box.text = *t;
        g.setText(r.box, *t);
    }
}

// The boxes whose texts wait for a taker. The check's own writes (an
// interval put in place of one too small) end the wait as they are made, so
// a taker asks this before it judges.
std::vector<const present::scale::BoxRow*> pendingBoxes(Session& s)
{
    std::vector<const present::scale::BoxRow*> left;
    for (const present::scale::BoxRow& b : kScaleBoxes)
        if (scaleOf(s, b).pending) left.push_back(&b);
    return left;
}

}  // namespace

// ---------------------------------------------------------------- the check

bool takeTextsLeft(GraphForm& g, const std::string& entered, TooSmallTold told)
{
    Session& s = g.m.s;
    // The Enter's own text waits for its own judgement: nothing the taker
    // writes or draws lands over it.
    if (records::PlotScale::Box* e = s.graphWindow.scales.shown.box(entered)) e->pending = g.text(entered);
    // The precision limit left there is judged as its Enter judges it:
    // nothing left, or a text passed or refused.
    bool limitLeft = false, limitPassed = true;
    if (entered != "EDIT56")
        if (const std::optional<bool> l = takeLimitLeft(g)) {
            limitLeft = true;
            limitPassed = *l;
        }
    std::vector<const present::scale::BoxRow*> left = pendingBoxes(s);
    std::erase_if(left, [&](const present::scale::BoxRow* b) { return b->box == entered; });
    if (left.empty()) return !limitLeft || (limitPassed && KIOKU_2(g));
    GraphCheckWindow window(g, Judged::Pending, entered);
    present::scale::checkBoxes(g, {kScaleBoxes, present::scale::MinimumTest::Both, true}, window);
    // What passed is in force, in the mask of the decimals in use, an
    // interval put in place of one too small too; a refused box has its own
    // value in force back, and the others keep what passed. The user's text
    // is his; what replaced it, the program's.
    for (const present::scale::BoxRow* waited : left) {
        const present::scale::BoxRow& b = *waited;
        scaleOf(s, b).pending.reset();
        if (window.isRefused(b)) continue;
        if (window.isReplaced(b)) {
            putInPlace(g, b, g.text(b.box));
            emptyEntries(s, entriesOf(b));
            oweTooSmall(g);
            continue;
        }
        for (const present::scale::RewriteRow& r : kRewriteOrder)
            if (b.box == std::string_view(r.box)) rewriteInDecimals(g, r);
        acceptUsers(g, b, g.text(b.box));
    }
    // In force at once, as its Enter would put it: stored, so that a redraw
    // of the command (an option's, which draws from the side file) draws
    // what is in force, and drawn before the command goes on, so that what
    // it copies, prints or leaves on screen shows it. An Enter draws it with
    // its own value. The focus stays where the user put it.
    const bool passed = left.size() > window.refused.size();
    const bool stored = !passed || KIOKU_2(g);
    // A change to save, as its Enter would count it.
    if (passed) s.app.CHANGE_COUNT += 1;
    // The kept pairs' view, which every drawing but the rejection's ends,
    // stands for a text taken as the user typed it.
    const bool draws = !window.replaced.empty() || (passed && !s.graphWindow.scales.allPairs);
    if (told == TooSmallTold::Now) tellTooSmall(g);
    if (!entered.empty()) return window.refused.empty() && limitPassed;
    if (!window.refused.empty()) {
        redrawAfterRefusal(g);
        return false;
    }
    if (stored && draws) MONITA_2(g);
    return loaded(g) && stored && limitPassed;
}

void FORM2_SCALE_CHECK(GraphForm& g, const GraphCheck& options)
{
    if (options.deselectLimit) g.control("EDIT56").clearSelection();
    if (options.closing) {
        rewriteSettled(g);
        emptyEntries(g.m.s, options.emptied);
    }
}

void takeShownScales(GraphForm& g)
{
    for (const present::scale::BoxRow& b : kScaleBoxes) {
        records::PlotScale::Box& box = scaleOf(g.m.s, b);
        box.name = b.box;
        box.text = numeric::trim(g.text(b.box));
        box.pending.reset();
    }
}

void boxKeyed(GraphForm& g, const std::string& name) { scaleOf(g.m.s, scaleBox(name)).keyed(g.text(name)); }

// ---------------------------------------------------------------- commits

void SCALE_BOX_CHANGE(GraphForm& g, const std::string& name)
{
    Session& s = g.m.s;
    const present::scale::BoxRow& b = scaleBox(name);
    const auto committed = splitCommit(g.text(b.box));
    if (!committed) return boxKeyed(g, name);
    g.setText(b.box, *committed);
    // The gate has taken the texts left elsewhere; an interval nobody typed
    // is held to the pairs from the scale the act found.
    const records::WindowScales before =
        std::exchange(g.scalesBeforeCommand, std::nullopt).value_or(s.graphWindow.scales.shown);
    GraphCheckWindow check(g);
    if (!present::scale::checkBoxes(g, {std::span(&b, 1)}, check)) {
        tellTooSmall(g);
        return;
    }
    const std::string text = g.text(b.box);
    const bool interval = b.kind == present::scale::BoxKind::Interval;
    const int d = s.data.DECIMAL_PLACES;
    const double typed = numeric::readValue(text, numeric::Overflow::SignedInfinity);
    // Judged as typed: rounded first, half a unit would pass as one. The
    // check may have put the interval in place already.
    const std::optional<double> raised = !check.replaced.empty() ? std::optional<double>(typed)
                                         : interval              ? raisedInterval(g, b, typed)
                                                                 : std::nullopt;
    // Held to the same test as a typed one: a value the window cannot
    // accept is never written.
    if (raised && !present::scale::textPasses(displayForm(*raised, d), b.kind, nextBounds(s, b))) {
        oweTooSmall(g);
        tellTooSmall(g);
        refuseBox(g, b);
        redrawAfterRefusal(g);
        return;
    }
    const std::string shown = displayForm(raised.value_or(numeric::roundR(typed, d)), d);
    const bool moved = present::scale::anotherNumber(scaleOf(s, b).text, shown);
    if (raised) {
        putInPlace(g, b, shown);
        oweTooSmall(g);
    } else {
        g.setText(b.box, shown);
        acceptUsers(g, b, shown);
    }
    if (!interval && moved) holdIntervalsToPairs(g, b.box, before);
    tellTooSmall(g);
    // Should the write below fail, the keys that follow go after the value.
    g.control(b.box).caretToEnd();
    rewriteSettled(g, name);
    emptyEntries(s, entriesOf(b));
    storeAndRedraw(g);
    s.app.CHANGE_COUNT += 1;
}

// ---------------------------------------------------------------- lists and buttons

void COMBO_CHANGE(GraphForm& g, const std::string& combo)
{
    const EmptiedEntries emptied = combo == "COMBO4" ? EmptiedEntries::Residual : EmptiedEntries::Difference;
    const records::WindowScales before =
        std::exchange(g.scalesBeforeCommand, std::nullopt).value_or(g.m.s.graphWindow.scales.shown);
    FORM2_SCALE_CHECK(g, {false, true, emptied});
    holdIntervalsToPairs(g, combo, before);
    tellTooSmall(g);
    storeAndRedraw(g);
    g.m.s.app.CHANGE_COUNT += 1;
}

namespace {

void updateButton(GraphForm& g, EmptiedEntries emptied)
{
    Session& s = g.m.s;
    FORM2_SCALE_CHECK(g, {false, true, emptied});
    s.app.CHANGE_COUNT += 1;
    platform::BusyPointer busy(g);
    s.mainGraph.GRAPH_UPDATE_COUNT += 1;
    storeAndRedraw(g);
}

}  // namespace

void BUTTON9_ON(GraphForm& g) { updateButton(g, EmptiedEntries::Difference); }
void BUTTON10_ON(GraphForm& g) { updateButton(g, EmptiedEntries::Residual); }

void BUTTON43_ON(GraphForm& g)
{
    Session& s = g.m.s;
    unloadHoverPopup(g.m);
    g.control("BUTTON26").setEnabled(true);
    FORM2_SCALE_CHECK(g, {false, true, EmptiedEntries::Difference});
    s.app.CHANGE_COUNT += 1;
    {
        platform::BusyPointer busy(g);
        s.mainGraph.GRAPH_UPDATE_COUNT += 1;
        storeAndRedraw(g);
    }
    if (!loaded(g)) return;
    FORM2_PRECISION_LEGEND(g);
    g.control("BUTTON43").setEnabled(false);
}

}  // namespace windows::graph
