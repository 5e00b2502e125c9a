#include "windows/main/params/main_params.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "core/files/file_io.h"
#include "core/numeric/lambda_text.h"
#include "present/file_text.h"
#include "present/scale_bounds.h"
#include "present/window_chrome.h"
#include "platform/busy_pointer.h"
#include "platform/commit.h"
#include "present/write_failure.h"
#include "windows/main/form/main_form.h"
#include "windows/main/form/decimals_buttons.h"
#include "windows/main/form/main_layout.h"
#include "windows/main/form/window_helpers.h"
#include "core/files/fixed_record_file.h"
#include "windows/main/params/scale_check.h"
#include "windows/main/params/settings_writers.h"
#include "core/numeric/numeric.h"
#include "core/stats/axis_scale.h"

namespace windows::main::params {

using platform::splitCommit;
using present::Command;
using present::kTooSmallText;
using records::MainGraphSettings;
using records::Session;
using windows::main::form::DRAW_UPDATE_HINT;
using windows::main::form::FOC;
using windows::main::form::MainForm;
using windows::main::form::decimalsButton;
using windows::main::form::kMaxDecimals;
namespace {

// The boxes whose Enter is a taker: λ, the titles, the minima and intervals.
constexpr const char* kEnterBoxes[] = {"EDIT34", "EDIT6", "EDIT11", "EDIT7", "EDIT8", "EDIT12", "EDIT13"};

// 「設定した値が小さすぎます。」 once an act, however many intervals it raised;
// while the act is still to show its whole new scale, owed until it has.
void tellTooSmall(MainForm& m)
{
    form::ScaleCheckState& c = m.scaleCheck;
    c.tooSmall.owe();
    if (!c.tooSmallHeld && c.tooSmall.tellOwed(m)) ++c.messages;
}

// The act shows its whole new scale: what it raised (`raised`), or its gate
// put in place before it, is told now, once.
void tellRaised(MainForm& m, bool raised)
{
    form::ScaleCheckState& c = m.scaleCheck;
    c.tooSmallHeld = false;
    if (raised) c.tooSmall.owe();
    if (c.tooSmall.tellOwed(m)) ++c.messages;
}

// An act begins at its gate: nothing told yet, and what the gate puts in
// place waits to be told until the act shows its whole new scale.
void actBegins(MainForm& m)
{
    form::ScaleCheckState& c = m.scaleCheck;
    c.tooSmall.actBegins();
    c.tooSmallHeld = true;
}

// A division pick, 更新 and a minimum's or an interval's Enter raise intervals
// themselves, after their gate: what the gate put in place is told with
// their own raise.
bool raisesIntervals(MainForm& m, const platform::Event& e)
{
    static constexpr const char* kScaleBoxes[] = {"EDIT7", "EDIT8", "EDIT12", "EDIT13"};
    return e.name == "COMBO1_CHANGE" || e.name == "BUTTON6_ON" || !present::enteredBox(m, e, kScaleBoxes).empty();
}

// The gate has passed the event: every other act has its whole new scale now.
void gatePassed(MainForm& m, const platform::Event& e)
{
    if (!raisesIntervals(m, e)) tellRaised(m, false);
}

// The closing focus move of a committed entry. When the run has already shown
// its messages, the box's focus check is not run again.
void passFocus(MainForm& m, const std::string& box, int messagesBefore)
{
    moveFocus(m, box, refusalCount(m) != messagesBefore);
}

// The settings stored, the monitor redrawn and the window tidied: the end
// of every parameter change that is not a recalculation. A command that goes
// on to its own work leaves the window to it.
enum class Tidy { Window, LeftToCommand };
void storeAndRedraw(MainForm& m, Tidy tidy = Tidy::Window)
{
    KIOKU_1(m);
    m.nav().run(Command::MONITA, m);
    // The drawing writes the scale in the decimals in use, and the boxes
    // show it so: the side file keeps the same texts.
    storeScaleAsShown(m);
    if (tidy == Tidy::Window) FOC(m);
}

// The end of a committed box: the redraw, the message of an interval the
// Enter raised (once the boxes show the whole new scale), the focus on to
// the next box, and one more unsaved change.
void entryCommitted(MainForm& m, const std::string& next, int messagesBefore, bool raised = false)
{
    storeAndRedraw(m);
    tellRaised(m, raised);
    passFocus(m, next, messagesBefore);
    ++m.s.app.CHANGE_COUNT;
}

// ---- axis titles ----

struct TitleBox {
    const char* box;
    const char* display;
    const char* defaultTitle;
    const char* next;
};
constexpr TitleBox kXTitle{"EDIT6", "EDIT9", "X-axis", "EDIT11"};
constexpr TitleBox kYTitle{"EDIT11", "EDIT14", "Y-axis", "EDIT8"};

// The settings file written for a key typed into a title box, before Enter.
// A file that cannot be written is told once for its cause, not at every key:
// a box at each key would take the keys that follow. False when it was not
// written.
bool writeAsTyped(MainForm& m)
{
    try {
        MIDA_KESU(m);
        return true;
    } catch (const files::WriteError& e) {
        present::reportTypedWriteFailure(m, e.result());
        return false;
    }
}

// A title that holds a character the side file cannot hold is told at the
// gate, once for the keys that left it there and at each of its own Enters;
// the title in force stays the one its keys stored before that character.
void tellTitlesLeft(MainForm& m, std::string_view entered = {})
{
    static constexpr const char* kTitles[] = {kXTitle.box, kYTitle.box};
    present::tellUnheldTexts(m, m.unheldTitlesTold, kTitles, entered);
}

void titleChanged(MainForm& m, const TitleBox& b)
{
    // A character the side file cannot hold is neither stored nor committed.
    // The keys typed before it stored what the box held then: the file goes
    // back to the title in force, so that nothing of the refused text
    // outlasts the refusal, and the headings and the monitor plot show it.
    if (!present::screenFileText(m, m.unheldTitlesTold, b.box)) {
        if (!titleStoredInForce(m, b.box)) writeAsTyped(m);
        showTitlesInForce(m);
        return;
    }
    const auto committed = splitCommit(m.text(b.box));
    if (!committed) {
        // A key stores the title with the scale in force and judges nothing:
        // a message now would take the keys that follow it. A text left in a
        // scale box waits for a command, or for this title's Enter. The title
        // stored is the one in force for every reader, the headings over the
        // list and the monitor plot at once among them, and a change to save.
        if (writeAsTyped(m)) {
            m.noteTitleStored(b.box);
            showTitlesInForce(m);
            ++m.s.app.CHANGE_COUNT;
        }
        return;
    }
    const int before = refusalCount(m);
    // Enter is a command: a write that fails ends it and is told every time.
    // The line break is out of the box first: left in, it would make every
    // key after a failed write another Enter.
    // Nor is a title whose write failed in force: a refused text typed after
    // it gives way to the title committed before, not to this one.
    const auto inForce = m.s.mainGraph.titlesInForce;
    m.setText(b.box, *splitCommit(m.text(b.box), platform::CommitBlanks::Keep));
    m.control(b.box).caretToEnd();
    try {
        MIDA_KESU(m);
    } catch (...) {
        m.s.mainGraph.titlesInForce = inForce;
        throw;
    }
    std::string title = titleForRecord(*committed);
    if (title.empty()) title = b.defaultTitle;
    m.setText(b.box, title);
    m.setText(b.display, title);
    entryCommitted(m, b.next, before);
}

// ---- minimum boxes ----

// The intervals in force held to the divisions and minima shown (below).
enum class Divisions { Picked, AsInForce };
bool holdIntervals(MainForm& m, const char* except, Divisions divisions = Divisions::Picked,
                   const std::string& unjudged = {});

struct MinimumBox {
    const char* box;
    const char* maxBox;
    records::ScaleBox scaleBox;
    const char* next;
};
constexpr MinimumBox kXMinimum{"EDIT8", "EDIT10", records::ScaleBox::XMin, "EDIT13"};
constexpr MinimumBox kYMinimum{"EDIT13", "EDIT15", records::ScaleBox::YMin, "EDIT7"};

// The text a box of the monitor plot's scale was last accepted with.
const std::string& lastAccepted(MainForm& m, records::ScaleBox b) { return m.s.mainGraph.scale[b].text; }

// An Enter in a minimum or interval box has made the boxes the scale's
// accepted state; a value it took is the user's.
void acceptEntered(MainForm& m, records::ScaleBox b, bool taken)
{
    acceptScale(m, AcceptedFrom::Boxes);
    if (taken) m.s.mainGraph.scale[b].typed = true;
}

// The value shown for a committed number: rounded as the program rounds and
// put in the mask of d decimals; without a mask the text stays as committed.
std::string shownValue(double v, int d, const std::string& fallback)
{
    if (!std::isfinite(v)) return fallback;
    if (auto t = numeric::formatX(v, d)) return numeric::trim(*t);
    return fallback;
}

// A number behind a full-width blank as the readers below take it: without
// the blank.
std::string oneNumberRead(const std::string& t)
{
    return numeric::isOneNumber(t) && !numeric::startsNumber(t) ? numeric::trim(t) : t;
}

void minimumCommitted(MainForm& m, const MinimumBox& b)
{
    const auto committed = splitCommit(m.text(b.box));
    if (!committed) return noteScaleTyped(m, b.box);
    m.s.mainGraph.scale[b.scaleBox].pending.reset();
    const int before = refusalCount(m);
    std::string t = *committed;
    if (notAValue(m, b.box, t)) {
        refuse(m, b.box);
        t = lastAccepted(m, b.scaleBox);
    }
    t = oneNumberRead(t);
    for (present::scale::Side side : {present::scale::Side::Upper, present::scale::Side::Lower}) {
        if (!showsInForce(m, b.box, t) && present::scale::rangeRefused(t, axisReference(m, b.maxBox), side)) {
            refuse(m, b.box);
            t = lastAccepted(m, b.scaleBox);
        }
    }
    if (refusalCount(m) == before && !endShown(m, b.box, t)) {
        refuse(m, b.box);
        t = lastAccepted(m, b.scaleBox);
    }
    const bool taken = refusalCount(m) == before;
    const int d = m.s.data.DECIMAL_PLACES;
    const double v = numeric::readValue(t, numeric::Overflow::SignedInfinity);
    m.setText(b.box, shownValue(std::isfinite(v) ? numeric::roundR(v, d) : v, d, t));
    // An interval nobody typed is drawn from this minimum.
    const bool raised = holdIntervals(m, nullptr);
    acceptEntered(m, b.scaleBox, taken);
    // Should the write below fail, the keys that follow go after the value.
    m.control(b.box).caretToEnd();
    storeScaleRecord(m);
    entryCommitted(m, b.next, before, raised);
}

// ---- tick-interval boxes ----

struct Rewrite {
    const char* box;
    bool interval;
};

struct IntervalBox {
    const char* box;
    const char* maxBox;
    const char* minBox;
    records::ScaleBox minScaleBox;
    records::ScaleBox scaleBox;
    double MainGraphSettings::*largest;
    std::initializer_list<Rewrite> others;
    const char* next;
};

const IntervalBox& xInterval()
{
    static const IntervalBox b{"EDIT7",
                               "EDIT10",
                               "EDIT8",
                               records::ScaleBox::XMin,
                               records::ScaleBox::XInterval,
                               &MainGraphSettings::STEP_CHECK_X_MAX,
                               {{"EDIT12", true}},
                               "EDIT12"};
    return b;
}
const IntervalBox& yInterval()
{
    static const IntervalBox b{"EDIT12",
                               "EDIT15",
                               "EDIT13",
                               records::ScaleBox::YMin,
                               records::ScaleBox::YInterval,
                               &MainGraphSettings::STEP_CHECK_Y_MAX,
                               {{"EDIT7", true}, {"EDIT8", false}, {"EDIT13", false}},
                               "BUTTON4"};
    return b;
}

// The division count of COMBO1's item `index`; 0 when it names none.
int divisionCount(MainForm& m, int index)
{
    platform::Control& c = m.control("COMBO1");
    if (index < 0 || index >= c.count() || numeric::isBlank(c.item(index))) return 0;
    const double n = numeric::readValue(c.item(index), numeric::Overflow::SignedInfinity);
    return std::isfinite(n) && n > 0 ? static_cast<int>(n) : 0;
}
// The division count of COMBO1's item; 0 when none is chosen.
int divisionCount(MainForm& m) { return divisionCount(m, m.control("COMBO1").index()); }

// An interval as Enter takes it: in the decimals in use, raised (and told)
// where its divisions reach less than a fifteenth of the axis's data. The
// axis is drawn with it from the minimum box as the checks of the run left
// it (a refusal has put the last accepted one back), which the run stores
// beside it.
struct LimitedInterval {
    std::string text;
    bool raised = false;
};
LimitedInterval limitedInterval(MainForm& m, const IntervalBox& b, double v, int divisions,
                                stats::Reach reach = stats::Reach::Zoom, const std::string& entered = {})
{
    const int d = m.s.data.DECIMAL_PLACES;
    // A minimum whose own Enter is still to judge it is drawn from as in force.
    const std::string& minimumText = b.minBox == entered ? lastAccepted(m, b.minScaleBox) : m.text(b.minBox);
    const double minimum = numeric::readValue(minimumText, numeric::Overflow::SignedInfinity);
    const stats::IntervalLimit lim =
        stats::limitInterval(v, d, divisions, m.s.mainGraph.*b.largest, minimum, stats::LowerLimit::Fifteenth, reach);
    LimitedInterval out{shownValue(lim.interval, d, numeric::numberText(lim.interval)), lim.tooSmall};
    // An interval nobody typed gives way only to one the check takes: the
    // program never writes a value it would refuse.
    if (lim.tooSmall && reach == stats::Reach::Largest &&
        !present::scale::textPasses(out.text, present::scale::BoxKind::Interval, axisReference(m, b.maxBox)))
        return {shownValue(v, d, numeric::numberText(v)), false};
    return out;
}

// Whether the minimum box of the interval's axis shows another value than the
// one the axis was last drawn from.
bool minimumMoved(MainForm& m, const IntervalBox& b)
{
    const records::PlotScale::Box* min = m.s.mainGraph.scale.box(b.minBox);
    return min && present::scale::anotherNumber(min->text, numeric::trim(m.text(b.minBox)));
}

// Whether the axis as last accepted (its minimum and interval, the divisions
// chosen with them) reached the largest value of its data.
bool reachedBefore(MainForm& m, const IntervalBox& b)
{
    const records::PlotScale& sc = m.s.mainGraph.scale;
    const records::PlotScale::Box* min = sc.box(b.minBox);
    if (!min) return false;
    const auto valueOf = [](const std::string& t) {
        return numeric::readValue(t, numeric::Overflow::SignedInfinity);
    };
    const double from = valueOf(min->text), step = valueOf(sc[b.scaleBox].text);
    const int n = divisionCount(m, sc.divisionsEntry);
    return n > 0 && std::isfinite(from) && std::isfinite(step) &&
           stats::axisReaches(from, std::fabs(step), m.s.data.DECIMAL_PLACES, n, m.s.mainGraph.*b.largest);
}

// The intervals in force under divisions other than those they were taken
// with, or drawn from another minimum. One the user did not type (the
// automatic one, a stored one, one the program put in place) is the
// program's choice for the data: where under the divisions or the minimum
// now shown it no longer reaches the largest value, it gives way to the
// least that does. One he typed is his zoom, held only to the lower limit
// of the divisions picked. `except`: the interval whose own Enter judges it;
// `unjudged`: a minimum whose own Enter is still to judge it.
bool holdIntervals(MainForm& m, const char* except, Divisions divisions, const std::string& unjudged)
{
    const int n = divisionCount(m);
    const bool divisionsChanged =
        divisions == Divisions::Picked && m.control("COMBO1").index() != m.s.mainGraph.scale.divisionsEntry;
    bool raised = false;
    for (const IntervalBox* b : {&xInterval(), &yInterval()}) {
        if (except && std::string_view(except) == b->box) continue;
        const records::PlotScale::Box& box = m.s.mainGraph.scale[b->scaleBox];
        const double v = numeric::readValue(box.text, numeric::Overflow::SignedInfinity);
        if (!std::isfinite(v) || v == 0) continue;
        // A minimum whose own Enter is still to judge it has not moved yet.
        const bool moved = b->minBox != unjudged && minimumMoved(m, *b);
        const bool holdsData = !box.typed && (divisionsChanged || moved) && reachedBefore(m, *b);
        if (!divisionsChanged && !holdsData) continue;
        const LimitedInterval l = limitedInterval(m, *b, v, n, holdsData ? stats::Reach::Largest : stats::Reach::Zoom);
        if (!l.raised) continue;
        putScaleText(m, b->box, l.text);
        m.s.mainGraph.scale[b->scaleBox].typed = false;
        raised = true;
    }
    return raised;
}

void intervalCommitted(MainForm& m, const IntervalBox& b)
{
    const auto committed = splitCommit(m.text(b.box));
    if (!committed) return noteScaleTyped(m, b.box);
    m.s.mainGraph.scale[b.scaleBox].pending.reset();
    const int before = refusalCount(m);
    std::string t = *committed;
    // Before the sign step, which would show the number it starts with.
    if (notAValue(m, b.box, t)) {
        refuse(m, b.box);
        t = lastAccepted(m, b.scaleBox);
    } else if (auto abs = present::scale::absoluteText(t = oneNumberRead(t))) {
        t = *abs;
        m.setText(b.box, t);
    }
    // The zero test reads the committed text: an empty entry is refused too.
    if (!showsInForce(m, b.box, t) &&
        (present::scale::rangeRefused(t, axisReference(m, b.maxBox), present::scale::Side::Both) ||
         present::scale::zeroRefused(t) || !endShown(m, b.box, t))) {
        refuse(m, b.box);
        t = lastAccepted(m, b.scaleBox);
    }
    const bool refused = refusalCount(m) != before;
    m.setText(b.box, t);
    const int n = divisionCount(m);
    if (n > 0) m.s.mainGraph.AXIS_DIVISIONS = n;
    const int d = m.s.data.DECIMAL_PLACES;
    const double v = numeric::readValue(t, numeric::Overflow::SignedInfinity);
    const LimitedInterval limited = std::isfinite(v) ? limitedInterval(m, b, v, n) : LimitedInterval{t, false};
    const std::string& shown = limited.text;
    m.setText(b.box, shown);
    const bool taken = !refused && !limited.raised;
    // The other interval meets the divisions picked too.
    const bool held = holdIntervals(m, b.box);
    // Should the write below fail, the keys that follow go after the value.
    m.control(b.box).caretToEnd();
    for (const Rewrite& r : b.others)
        if (auto txt = present::scale::reformatted(m.text(r.box), d, r.interval, present::scale::ZeroInterval::Kept,
                                                   present::scale::Digits::Kept))
            m.setText(r.box, *txt);
    acceptEntered(m, b.scaleBox, taken);
    storeScaleRecord(m);
    entryCommitted(m, b.next, before, limited.raised || held);
}

// ---- update button and divisions choice ----

// The scale the boxes show, judged already, stored and drawn.
void putInForce(MainForm& m, bool fromButton, Tidy tidy = Tidy::Window)
{
    storeScaleRecord(m);
    MAIN_SCALE_CHECK(m);
    ++m.s.app.CHANGE_COUNT;
    std::optional<platform::BusyPointer> busy;
    if (fromButton) {
        busy.emplace(m);
        ++m.s.mainGraph.GRAPH_UPDATE_COUNT;
    }
    storeAndRedraw(m, tidy);
}

// The divisions picked (or the same ones again) put in force with the
// scale: an interval they raise is told once the boxes show the whole new
// scale.
void updateParameters(MainForm& m, bool fromButton)
{
    const bool raised = holdIntervals(m, nullptr);
    putInForce(m, fromButton);
    tellRaised(m, raised);
}

void focusSettled(MainForm& m, const std::string& box, bool inputMethodOn)
{
    m.setInputMethod(inputMethodOn);
    m.control(box).selectAll();
}

}  // namespace

namespace {

// The scales shown in the decimals chosen hold what they held: thousandths
// below zero at no decimals go from -1, not from a minimum rounded up past them.
void showScalesIn(MainForm& m, int d)
{
    struct Axis {
        const char* minBox;
        const char* stepBox;
        std::optional<std::string> (*format)(double, int);
    };
    for (const Axis& a : {Axis{"EDIT8", "EDIT7", &numeric::formatX}, Axis{"EDIT13", "EDIT12", &numeric::formatY}}) {
        const double lo = numeric::readValue(m.text(a.minBox), numeric::Overflow::SignedInfinity);
        const double step = numeric::readValue(m.text(a.stepBox), numeric::Overflow::SignedInfinity);
        if (!std::isfinite(lo) || !std::isfinite(step)) continue;
        const stats::AxisScale sc = stats::scaleInDecimals(lo, step, d, m.s.mainGraph.AXIS_DIVISIONS);
        const std::optional<std::string> minText = a.format(sc.min, d), stepText = a.format(sc.step, d);
        if (!minText || !stepText) continue;
        // A scale the decimals show as it is is only written again in them,
        // as the redraw draws it, and keeps whose it was; the store after
        // the click holds these texts.
        const bool again = sc.min == numeric::roundR(lo, d) && sc.step == numeric::roundR(step, d);
        const auto put = again ? &putScaleTextAgain : &putScaleText;
        put(m, a.minBox, numeric::trim(*minText));
        put(m, a.stepBox, numeric::trim(*stepText));
    }
}

}  // namespace

namespace {

// An empty list's redraw takes the scale as its boxes show it, without the
// redraw's own steps: the decimals chosen are those in use at once, and the
// scale boxes show the scale in them, which is the scale's accepted state (a
// refusal puts back these texts, not those of the decimals before).
void showOnEmptyList(MainForm& m, int d)
{
    m.s.data.DECIMAL_PLACES = d;
    for (const Rewrite& r : {Rewrite{"EDIT8", false}, Rewrite{"EDIT7", true}, Rewrite{"EDIT13", false},
                             Rewrite{"EDIT12", true}}) {
        if (numeric::isBlank(m.text(r.box))) continue;
        if (auto t = present::scale::reformatted(m.text(r.box), d, r.interval, present::scale::ZeroInterval::Kept,
                                                 present::scale::Digits::Kept))
            m.setText(r.box, *t);
    }
    acceptScale(m, AcceptedFrom::Boxes);
}

}  // namespace

int readDecimalsChoice(const Session& s)
{
    const int d = records::optionChoice(s, files::DECIMALS_OPTION);
    return d >= 0 && d <= 4 ? d : 1;
}

// ---- handlers ----

void RADIO_ON(MainForm& m, int d)
{
    // Only the button being checked stores its choice.
    if (!m.control(decimalsButton(d)).checked()) return;
    // The choice is stored before anything changes: a choice that cannot be
    // stored ends the command with the window as it was.
    const bool blank = divisionsBlank(m);
    if (!blank) files::throwIfFailed(m.s.writeOption(files::DECIMALS_OPTION, std::to_string(d)));
    ++m.s.mainGraph.DECIMAL_PLACES_CHANGED;
    // The scales stored were made in the decimals before; the chart title
    // the user gave stays.
    m.s.settings.clearScaleEntries();
    if (blank) return;
    MAIN_SCALE_CHECK(m);
    SYOKIKA(m);
    ++m.s.app.CHANGE_COUNT;
    m.s.data.LIST_ROW_COUNT = m.control("LIST1").count();
    m.s.data.DECIMAL_PLACES_SETTING = d;
    showScalesIn(m, d);
    // The scales shown anew are the program's: their ends bound the boxes
    // from now on, so going back to more decimals refuses none of them.
    m.scaleCheck.holdShownScale = true;
    if (m.s.data.LIST_ROW_COUNT == 0) showOnEmptyList(m, d);
    storeAndRedraw(m);
}

void takeMainScale(MainForm& m)
{
    // The gate has drawn what it put in force: only the rewrite is left.
    MAIN_SCALE_CHECK(m);
}

namespace {

// What the gate put in force is in force everywhere at once, as its Enter
// makes it: stored, a change to save, and, while the monitor shows a scale,
// drawn with the maxima before the command goes on, so that every writer,
// printer and page after it reads the scale the screen shows. A division
// pick or a decimals choice that the gate comes before draws it itself at
// once, in the divisions and decimals it puts in force.
void putTakenInForce(MainForm& m, const std::string& entered)
{
    const std::optional<int> checked = windows::main::form::checkedDecimals(m);
    const bool choiceToCome = m.control("COMBO1").index() != m.s.mainGraph.scale.divisionsEntry ||
                              (checked && *checked != m.s.data.DECIMAL_PLACES);
    if (divisionsBlank(m) || choiceToCome) {
        KIOKU_1(m);
        ++m.s.app.CHANGE_COUNT;
        return;
    }
    // The box being Entered keeps its text, line break and all, for its own
    // Enter: the redraw would show a title box the title stored.
    const std::optional<std::string> own = m.hasControl(entered) ? std::optional(m.text(entered)) : std::nullopt;
    putInForce(m, false, Tidy::LeftToCommand);
    if (own && m.text(entered) != *own) m.setText(entered, *own);
}

}  // namespace

void takeTextsLeft(MainForm& m, const std::string& entered)
{
    records::PlotScale& sc = m.s.mainGraph.scale;
    // The Enter's own text waits for its own judgement: no refusal here puts
    // a value over it.
    if (records::PlotScale::Box* e = sc.box(entered)) e->pending = m.text(entered);
    const bool left = std::any_of(std::begin(records::kMonitorBoxes), std::end(records::kMonitorBoxes),
                                  [&](records::ScaleBox b) { return sc[b].pending && sc[b].name != entered; });
    if (!left) return;
    const std::vector<records::ScaleBox> passed = judgeTextsLeft(m, entered);
    bool raised = false;
    for (records::ScaleBox p : passed) {
        const std::string& name = sc[p].name;
        rewriteInDecimals(m, name);
        // The user's text is his, as his Enter would make it, whether or
        // not its number changed; an interval put in place of one too small
        // for the data is the program's.
        bool his = true;
        for (const IntervalBox* b : {&xInterval(), &yInterval()}) {
            if (b->scaleBox != p) continue;
            const double v = numeric::readValue(m.text(name), numeric::Overflow::SignedInfinity);
            if (!std::isfinite(v) || v == 0) continue;
            const LimitedInterval l = limitedInterval(m, *b, v, divisionCount(m), stats::Reach::Zoom, entered);
            if (!l.raised) continue;
            m.setText(name, l.text);
            his = false;
            raised = true;
        }
        if (p == records::ScaleBox::XMin || p == records::ScaleBox::YMin) continue;
        sc.show(p, m.text(name));
        sc[p].typed = his;
        sc[p].pending.reset();
    }
    // An interval nobody typed is drawn from a minimum taken, which is put in
    // force after it (the hold asks whether the minimum moved).
    // The interval being Entered is left to its Enter: nothing the gate
    // holds or raises writes over what the user has just typed there.
    raised = holdIntervals(m, entered.c_str(), Divisions::AsInForce, entered) || raised;
    for (records::ScaleBox p : passed) {
        if (p != records::ScaleBox::XMin && p != records::ScaleBox::YMin) continue;
        sc.show(p, m.text(sc[p].name));
        sc[p].typed = true;
        sc[p].pending.reset();
    }
    if (!passed.empty()) putTakenInForce(m, entered);
    // Told once the boxes show the whole new scale.
    if (raised) tellTooSmall(m);
}

void BUTTON6_ON(MainForm& m) { updateParameters(m, true); }
void COMBO1_CHANGE(MainForm& m) { updateParameters(m, false); }
void COMBO1_SETFOCUS(MainForm& m) { MAIN_SCALE_CHECK(m); }

void EDIT6_CHANGE(MainForm& m) { titleChanged(m, kXTitle); }
void EDIT11_CHANGE(MainForm& m) { titleChanged(m, kYTitle); }
void EDIT8_CHANGE(MainForm& m) { minimumCommitted(m, kXMinimum); }
void EDIT13_CHANGE(MainForm& m) { minimumCommitted(m, kYMinimum); }
void EDIT7_CHANGE(MainForm& m) { intervalCommitted(m, xInterval()); }
void EDIT12_CHANGE(MainForm& m) { intervalCommitted(m, yInterval()); }

namespace {

// λ as its Enter takes `text`: a λ the rule keeps is in force and the results
// are recalculated with it; any other text is told once and the λ in force
// comes back in the box. The box's own Enter recalculates with the λ in force
// after a refusal too and tidies the window; a λ left, which a command or
// another box's Enter takes at the gate, changes nothing but what it tells
// when it is refused, and leaves the window to that command.
enum class LambdaTaker { OwnEnter, Gate };
void takeLambda(MainForm& m, const std::string& text, LambdaTaker taker)
{
    const numeric::LambdaCheck l = numeric::checkLambda(text);
    if (l.refused) showBadData(m, kBadLambdaText);
    // A refused λ leaves the one in force, as a refused scale leaves the
    // last accepted one: the results on screen were computed with it.
    const std::string inForce = numeric::checkLambdaText(m.s.stats.LAMBDA_TEXT);
    const std::string lambda = l.refused ? inForce : l.text;
    m.setText("EDIT34", lambda);
    if (l.refused && taker == LambdaTaker::Gate) return;
    // Should the write below fail, the keys that follow go after the value.
    if (taker == LambdaTaker::OwnEnter) m.control("EDIT34").caretToEnd();
    // The recalculation stores the scale boxes: a text left in them is
    // judged and put in force first, so that it draws what it stores. It
    // is stored with the λ still in force: the new one is not yet.
    takeMainScale(m);
    // The λ goes to the side file before its calculation, which reads it
    // back from there: should the calculation not be made, the file goes
    // back to its very bytes (or to none), and the settings held to what
    // they were, so that nothing the run was to change is kept.
    const files::SettingsStore::Kept side = m.s.store.keep(m.s.vscPath());
    const files::SettingsRecord settings = m.s.settings;
    const int resetFlag = m.s.mainGraph.SETTINGS_RESET_FLAG;
    m.s.stats.LAMBDA_TEXT = lambda;
    SYOKIKA(m);
    const int changes = m.s.app.CHANGE_COUNT++;
    platform::BusyPointer busy(m);
    const int updates = m.s.mainGraph.GRAPH_UPDATE_COUNT++;
    KIOKU_1(m);
    // The user stopped the λ's calculation, or its pairs could make none
    // (none listed, too few, or no spread): the results on screen are those of the λ
    // in force, and so are the box, the settings and the side file (before
    // he is told of a stop), so that no window or page prints the λ beside
    // another λ's line.
    const auto putBack = [&] {
        m.s.stats.LAMBDA_TEXT = inForce;
        m.setText("EDIT34", inForce);
        m.s.app.CHANGE_COUNT = changes;
        m.s.mainGraph.GRAPH_UPDATE_COUNT = updates;
        m.s.mainGraph.SETTINGS_RESET_FLAG = resetFlag;
        m.s.settings = settings;
        files::throwIfFailed(m.s.store.putBack(side));
    };
    if (m.nav().recalculate(m, putBack) == present::Recalculation::Refused) putBack();
    if (taker == LambdaTaker::OwnEnter) FOC(m);
}

}  // namespace

void takeLambdaLeft(MainForm& m, const std::string& entered)
{
    std::optional<std::string>& left = m.s.stats.lambdaLeft;
    // λ's own Enter judges its own text.
    if (!left || entered == "EDIT34") return;
    const std::string text = *left;
    left.reset();
    // The box being Entered keeps its text, line break and all, for its own
    // Enter: the recalculation shows the boxes as the side file stores them.
    const std::optional<std::string> own = m.hasControl(entered) ? std::optional(m.text(entered)) : std::nullopt;
    takeLambda(m, text, LambdaTaker::Gate);
    if (own && m.text(entered) != *own) m.setText(entered, *own);
}

void EDIT34_CHANGE(MainForm& m)
{
    if (const auto committed = splitCommit(m.text("EDIT34"))) takeLambda(m, *committed, LambdaTaker::OwnEnter);
    // A key or a paste: the text waits for λ's Enter or the window's next
    // command, whatever number it reads.
    else m.s.stats.lambdaLeft = m.text("EDIT34");
    DRAW_UPDATE_HINT(m);
}

void EDIT34_SETFOCUS(MainForm& m)
{
    MAIN_SCALE_CHECK(m);
    focusSettled(m, "EDIT34", false);
}

void MAINFORM_CLICK(MainForm& m)
{
    MAIN_SCALE_CHECK(m, ScaleCheck::SkipIfNoDivision);
    FOC(m);
}

void scaleBoxFocus(MainForm& m, const std::string& box)
{
    const bool title = box == "EDIT6" || box == "EDIT11";
    if (takeQuietFocus(m, box)) {
        // Arrived through a refusal of a check that has just judged the
        // restored scale: only settle the box if it still has the focus.
        if (m.control(box).hasFocus() || focusPending(m, box)) focusSettled(m, box, title);
        return;
    }
    if (divisionsBlank(m)) return;
    MAIN_SCALE_CHECK(m);
    focusSettled(m, box, title);
}

void installGraphParamHandlers(MainForm& m)
{
    m.scaleCheck = {};
    // Every command of the window (its buttons, menu commands, option and
    // check boxes, the division list) and every Enter of λ, a title or a
    // scale box first takes what the user left in a scale box, then a λ left
    // (recalculated with before the command goes on); the command goes on
    // with the values in force. So does the close box: what the
    // exit saves is what was judged, never a text dropped without a word.
    m.setGate([&m](const platform::Event& e) {
        actBegins(m);
        if (present::isCommand(m, e.name) || e.name == "MAINFORM_QUERYCLOSE") {
            takeTextsLeft(m);
            tellTitlesLeft(m);
            takeLambdaLeft(m);
        } else if (const std::string box = present::enteredBox(m, e, kEnterBoxes); !box.empty()) {
            takeTextsLeft(m, box);
            tellTitlesLeft(m, box);
            takeLambdaLeft(m, box);
        }
        gatePassed(m, e);
        return true;
    });
    m.watchProgramWrites([&m](const std::string& box) {
        scaleBoxWritten(m, box);
        if (box == "EDIT34") m.s.stats.lambdaLeft.reset();
    });
    for (int d = 0; d <= kMaxDecimals; ++d) m.on(decimalsButton(d) + "_ON", [&m, d] { RADIO_ON(m, d); });
    m.on("BUTTON6_ON", [&m] { BUTTON6_ON(m); });
    m.on("COMBO1_CHANGE", [&m] { COMBO1_CHANGE(m); });
    m.on("COMBO1_SETFOCUS", [&m] { COMBO1_SETFOCUS(m); });
    m.on("EDIT6_CHANGE", [&m] { EDIT6_CHANGE(m); });
    m.on("EDIT11_CHANGE", [&m] { EDIT11_CHANGE(m); });
    m.on("EDIT8_CHANGE", [&m] { EDIT8_CHANGE(m); });
    m.on("EDIT13_CHANGE", [&m] { EDIT13_CHANGE(m); });
    m.on("EDIT7_CHANGE", [&m] { EDIT7_CHANGE(m); });
    m.on("EDIT12_CHANGE", [&m] { EDIT12_CHANGE(m); });
    m.on("EDIT34_CHANGE", [&m] { EDIT34_CHANGE(m); });
    m.on("EDIT34_SETFOCUS", [&m] { EDIT34_SETFOCUS(m); });
    m.on("MAINFORM_CLICK", [&m] { MAINFORM_CLICK(m); });
    for (const char* box : {"EDIT6", "EDIT7", "EDIT8", "EDIT11", "EDIT12", "EDIT13"})
        m.on(std::string(box) + "_SETFOCUS", [&m, b = std::string(box)] { scaleBoxFocus(m, b); });
}

}  // namespace windows::main::params
