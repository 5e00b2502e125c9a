#include "windows/main/params/scale_check.h"

#include <QObject>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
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

// Whether a minimum or interval box shows a value other than the scale's
// accepted one (the check's rewrite may have changed the text, not the value).
bool leftInBox(MainForm& m, const records::PlotScale::Box& b)
{
    if (numeric::isBlank(b.text)) return false;
    // A text that is not one number is no value the scale has: left,
    // whatever number it starts with ("0.2370z" beside 0.2370).
    if (present::scale::notOneNumber(m.text(b.name))) return true;
    const double shown = numeric::readValue(m.text(b.name), numeric::Overflow::SignedInfinity);
    return shown != numeric::readValue(b.text, numeric::Overflow::SignedInfinity);
}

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

// Whether the box shows what the user typed into it without Enter, a value
// other than the one accepted, which no command has taken yet. The check's
// rewrite of it in the mask of the decimals is still the user's value; a
// value the program put there (a scale in other decimals, one it chose in
// place of the text) is not.
bool pendingEdit(MainForm& m, const std::string& box)
{
    const records::PlotScale::Box* b = m.s.mainGraph.scale.box(box);
    if (!b || !b->pending) return false;
    const auto valueOf = [](const std::string& t) { return numeric::readValue(t, numeric::Overflow::SignedInfinity); };
    return (*b->pending == m.text(box) || valueOf(*b->pending) == valueOf(m.text(box))) && leftInBox(m, *b);
}

// What each kind of check judges: every box; only the boxes that show a
// text left; or, where the focus moves, every box but one holding a pending
// edit that the check would refuse: that waits, as typed, for a command or
// an Enter (a message now would take the keys typed after the click).
enum class Judged { All, LeftOnly, AllButRefusedPending };

// A refusal restores the whole scale and the check goes on.
class MainCheck final : public present::scale::CheckWindow {
public:
    MainCheck(MainForm& m, Judged judged) : m_(m), leftOnly_(judged == Judged::LeftOnly), judged_(judged) {}
    std::optional<present::scale::Reference> reference(const present::scale::BoxRow& b) override
    {
        if (acceptedBefore(m_, b.box, m_.text(b.box))) return std::nullopt;
        const records::PlotScale::Box* s = m_.s.mainGraph.scale.box(b.box);
        if (leftOnly_ && s && !leftInBox(m_, *s)) return std::nullopt;
        // An axis without a scale (an empty data set's, its maximum empty
        // too) has empty boxes, which hold no value to judge. On an axis
        // with one, an emptied interval is no interval.
        if (numeric::isBlank(m_.text(b.box)) && numeric::isBlank(m_.text(kMaxBoxes[b.tag]))) return std::nullopt;
        return axisReference(m_, kMaxBoxes[b.tag]);
    }
    bool leaves(const present::scale::BoxRow& b) override
    {
        if (judged_ != Judged::AllButRefusedPending || !pendingEdit(m_, b.box)) return false;
        const bool refused = refuses(b);
        if (refused) left_.insert(b.box);
        return refused;
    }
    // Whether the check refuses the text the box shows: not one number, or
    // beyond the bounds, or an interval that is none.
    bool refuses(const present::scale::BoxRow& b)
    {
        const std::string text = m_.text(b.box);
        return (judgesNumber(b, text) && present::scale::notOneNumber(text)) ||
               !present::scale::textPasses(text, b.kind, reference(b));
    }
    // The boxes this check left as they stand.
    bool left(const std::string& box) const { return left_.count(box) > 0; }
    // A text the user left or entered is to be one number; the scale's own
    // texts, and a box this check leaves untested, are not judged.
    bool judgesNumber(const present::scale::BoxRow& b, const std::string& text) override
    {
        if (ownScaleText(m_, b.box, text)) return false;
        const records::PlotScale::Box* s = m_.s.mainGraph.scale.box(b.box);
        return !(leftOnly_ && s && !leftInBox(m_, *s));
    }
    // A box refused in this check is not accepted, whatever its restore.
    void accepted(const present::scale::BoxRow& b, const std::string& text) override
    {
        if (refused_.count(b.box) == 0) takeAccepted(m_, b.box, text);
    }
    present::scale::AfterRefusal refuse(const present::scale::BoxRow& b) override
    {
        refused_.insert(b.box);
        windows::main::params::refuse(m_, b.box);
        return present::scale::AfterRefusal::GoOn;
    }

private:
    MainForm& m_;
    bool leftOnly_;
    Judged judged_;
    std::set<std::string> refused_;
    std::set<std::string> left_;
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

bool acceptedBefore(MainForm& m, const std::string& box, const std::string& text)
{
    const records::PlotScale::Box* b = m.s.mainGraph.scale.box(box);
    return b && !b->passed.empty() && !numeric::isBlank(text) && b->passed == numeric::trim(text);
}

bool ownScaleText(MainForm& m, const std::string& box, const std::string& text)
{
    if (acceptedBefore(m, box, text)) return true;
    const records::PlotScale::Box* b = m.s.mainGraph.scale.box(box);
    return b && numeric::trim(text) == numeric::trim(b->text);
}

bool notAValue(MainForm& m, const std::string& box, const std::string& text)
{
    return present::scale::notOneNumber(text) && !ownScaleText(m, box, text);
}

void takeAccepted(MainForm& m, const std::string& box, const std::string& text)
{
    if (records::PlotScale::Box* b = m.s.mainGraph.scale.box(box)) b->passed = numeric::trim(text);
}

std::array<bool, 6> boxesTaken(MainForm& m)
{
    std::array<bool, 6> taken{};
    const auto& boxes = m.s.mainGraph.scale.boxes;
    for (size_t i = 0; i < boxes.size(); ++i)
        taken[i] = !boxes[i].name.empty() && acceptedBefore(m, boxes[i].name, m.text(boxes[i].name));
    return taken;
}

void retakeRewritten(MainForm& m, const std::array<bool, 6>& taken)
{
    auto& boxes = m.s.mainGraph.scale.boxes;
    for (size_t i = 0; i < boxes.size(); ++i)
        if (taken[i] && !numeric::isBlank(m.text(boxes[i].name))) takeAccepted(m, boxes[i].name, m.text(boxes[i].name));
}

void forgetAccepted(MainForm& m)
{
    for (records::PlotScale::Box& b : m.s.mainGraph.scale.boxes) b.passed.clear();
}

void showBadData(MainForm& m, const std::string& text)
{
    ++guardOf(m).messages;
    platform::msgBox(&m, text, kBadDataTitle, platform::Buttons::OK, platform::Icon::Information);
}

int refusalCount(MainForm& m) { return guardOf(m).messages; }

void refuse(MainForm& m, const std::string& box)
{
    showBadData(m, kOutOfRangeText);
    const records::PlotScale& sc = m.s.mainGraph.scale;
    // An entry that names no item (-1 names none) leaves the choice as it is.
    platform::Control& combo = m.control("COMBO1");
    if (sc.divisionsEntry >= -1 && sc.divisionsEntry < combo.count()) combo.setIndex(sc.divisionsEntry);
    showAcceptedScale(m);
    moveFocus(m, box, true);
}

void showAcceptedScale(MainForm& m)
{
    const records::PlotScale& sc = m.s.mainGraph.scale;
    using records::ScaleBox;
    for (ScaleBox b : {ScaleBox::XInterval, ScaleBox::YInterval, ScaleBox::XMax, ScaleBox::YMax, ScaleBox::XMin,
                       ScaleBox::YMin})
        m.setText(sc[b].name, sc[b].text);
}

void acceptScale(MainForm& m, AcceptedFrom from)
{
    MainGraphSettings& g = m.s.mainGraph;
    using records::ScaleBox;
    struct Row {
        ScaleBox box;
        std::string MainGraphSettings::*restoreCopy;
        std::string MainGraphSettings::*drawn;
    };
    const Row rows[] = {
        {ScaleBox::XInterval, &MainGraphSettings::LAST_X_STEP_TEXT, &MainGraphSettings::X_STEP_TEXT},
        {ScaleBox::YInterval, &MainGraphSettings::LAST_Y_STEP_TEXT, &MainGraphSettings::Y_STEP_TEXT},
        {ScaleBox::XMax, &MainGraphSettings::LAST_X_MAX_TEXT, &MainGraphSettings::X_MAX_TEXT},
        {ScaleBox::YMax, &MainGraphSettings::LAST_Y_MAX_TEXT, &MainGraphSettings::Y_MAX_TEXT},
        {ScaleBox::XMin, &MainGraphSettings::LAST_X_MIN_TEXT, &MainGraphSettings::X_MIN_TEXT},
        {ScaleBox::YMin, &MainGraphSettings::LAST_Y_MIN_TEXT, &MainGraphSettings::Y_MIN_TEXT},
    };
    for (const Row& r : rows) {
        const bool maximum = r.box == ScaleBox::XMax || r.box == ScaleBox::YMax;
        if (from == AcceptedFrom::LeftInBoxes && (maximum || !leftInBox(m, g.scale[r.box]))) continue;
        const std::string text = from == AcceptedFrom::Drawn ? g.*r.drawn : m.text(g.scale[r.box].name);
        // The same number in other decimals is still whose it was.
        const bool typed = g.scale[r.box].typed && !present::scale::anotherNumber(g.scale[r.box].text, text);
        g.scale.show(r.box, text);
        g.scale[r.box].typed = typed || g.scale[r.box].typed;
        g.*r.restoreCopy = text;  // the record as it was taken, blanks and all
    }
    if (from == AcceptedFrom::LeftInBoxes) return;
    g.scale.divisionsEntry = m.control("COMBO1").index();
    g.LAST_DIVISIONS_INDEX = g.scale.divisionsEntry;
}

namespace {

// Whether the scale drawn on an axis (0 X, 1 Y) holds every pair drawn.
bool drawnAxisHoldsPairs(const MainForm& m, int axis)
{
    const records::DataSet& d = m.s.data;
    const std::array<double, 4>& sc = axis == 0 ? m.s.mainGraph.SCALE_X : m.s.mainGraph.SCALE_Y;
    const size_t count = std::min<size_t>(size_t(std::max(0, d.PAIR_COUNT)), d.PAIR_TABLE.size() - 1);
    for (size_t i = 1; i <= count; ++i) {
        const double v = d.PAIR_TABLE[i][size_t(axis)];
        if (v < sc[1] || v > sc[3]) return false;
    }
    return true;
}

constexpr records::ScaleBox kTypedBoxes[] = {records::ScaleBox::XMin, records::ScaleBox::XInterval,
                                             records::ScaleBox::YMin, records::ScaleBox::YInterval};

bool leftInBox(MainForm& m, records::ScaleBox b) { return leftInBox(m, m.s.mainGraph.scale[b]); }

}  // namespace

void dropUnentered(MainForm& m)
{
    const records::PlotScale& sc = m.s.mainGraph.scale;
    // Putting back keeps the pairs an axis showed; on an axis whose scale
    // drawn already leaves pairs out, the text the check accepted stands, as
    // the stores that follow keep it. A text the check refuses stands on
    // either axis: the command judges it as every other command does, and
    // its refusal, not a silent put-back, brings the accepted scale back.
    const bool keep[] = {drawnAxisHoldsPairs(m, 0), drawnAxisHoldsPairs(m, 1)};
    MainCheck check(m, Judged::All);
    for (const present::scale::BoxRow& row : kMainBoxes) {
        const records::PlotScale::Box* b = sc.box(row.box);
        if (b && keep[row.tag] && leftInBox(m, *b) && !check.refuses(row)) m.setText(b->name, b->text);
    }
}

void noteScaleTyped(MainForm& m, const std::string& box)
{
    if (records::PlotScale::Box* b = m.s.mainGraph.scale.box(box)) b->pending = m.text(box);
}

void scaleTypedTaken(MainForm& m)
{
    for (records::PlotScale::Box& b : m.s.mainGraph.scale.boxes) b.pending.reset();
}

std::string scaleInForce(MainForm& m, const std::string& box)
{
    return pendingEdit(m, box) ? m.s.mainGraph.scale.box(box)->text : m.text(box);
}

bool scaleLeftInBoxes(MainForm& m)
{
    return std::any_of(std::begin(kTypedBoxes), std::end(kTypedBoxes),
                       [&m](records::ScaleBox b) { return leftInBox(m, b); });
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

void MAIN_SCALE_CHECK(MainForm& m, ScaleCheck mode, CheckAt at)
{
    ScaleCheckState& g = guardOf(m);
    if (g.depth > 0) return;  // a check already running on this window judges these boxes
    if (mode == ScaleCheck::SkipIfNoDivision && divisionsBlank(m)) return;
    {
        ++g.depth;
        struct Leave {
            ScaleCheckState& g;
            ~Leave() { --g.depth; }
        } leave{g};
        MainCheck window(m, mode == ScaleCheck::TextsLeft ? Judged::LeftOnly
                            : at == CheckAt::Focus        ? Judged::AllButRefusedPending
                                                          : Judged::All);
        if (mode != ScaleCheck::RewriteOnly) present::scale::checkBoxes(m, kMainRow, window);
        const bool rewriteGuarded =
            mode == ScaleCheck::SkipRewriteIfNoDivision || mode == ScaleCheck::SkipRewriteIfNoDivisionFocusMain;
        if (mode != ScaleCheck::TestsOnly && mode != ScaleCheck::TextsLeft && !(rewriteGuarded && divisionsBlank(m))) {
            // A pending edit left unjudged stays as typed: the rewrite would
            // show an emptied interval as 0.5, a value nobody typed.
            std::vector<present::scale::RewriteRow> rows;
            for (const present::scale::RewriteRow& r : kMainRewrite)
                if (!window.left(r.box)) rows.push_back(r);
            present::scale::rewriteBoxes(m, rows, m.s.data.DECIMAL_PLACES, present::scale::ZeroInterval::Kept,
                                         present::scale::Digits::Kept);
        }
    }
    if (mode == ScaleCheck::SkipRewriteIfNoDivisionFocusMain) m.takeFocus();
}

}  // namespace windows::main::params
