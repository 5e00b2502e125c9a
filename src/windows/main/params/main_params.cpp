#include "windows/main/params/main_params.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "core/files/file_io.h"
#include "core/numeric/lambda_text.h"
#include "present/file_text.h"
#include "present/scale_bounds.h"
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
    if (tidy == Tidy::Window) FOC(m);
}

// The texts left without Enter in the scale boxes, judged as their own Enter
// would judge them, before a command stores or draws the scale: the range
// check first, then the lower limit of an interval.
void judgeTextsLeft(MainForm& m);
// The same, and what stands of them afterwards is the scale in force, which
// the writers store: true when a box held such a text.
bool takeTextsLeft(MainForm& m);
// The lower limit of each interval box whose text is not the one in force.
void limitUnentered(MainForm& m);

// The other scale boxes' texts left without Enter go with this Enter: the
// range check judges them first. A refusal among them puts the accepted scale
// back, and this box's own text, judged already, goes back in over it.
void judgeRangesBeside(MainForm& m, const std::string& box, const std::string& own)
{
    m.setText(box, own);
    const int before = refusalCount(m);
    MAIN_SCALE_CHECK(m, ScaleCheck::TextsLeft);
    if (refusalCount(m) != before) m.setText(box, own);
}

// The end of a committed box: the redraw, the focus on to the next box, and
// one more unsaved change.
void entryCommitted(MainForm& m, const std::string& next, int messagesBefore)
{
    storeAndRedraw(m);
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

void titleChanged(MainForm& m, const TitleBox& b)
{
    // A character the side file cannot hold is neither stored nor committed.
    // The keys typed before it stored what the box held then: the file goes
    // back to the title in force, so that nothing of the refused text
    // outlasts the refusal, and the headings and the monitor plot show it.
    if (!present::screenFileText(m, b.box)) {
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
    // The title's Enter takes a text left in a scale box, judged as its own
    // Enter would judge it, and the redraw below draws what it stores.
    takeTextsLeft(m);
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

// ---- texts left ----

// A text the user left in a scale box that the judgement of a command or of
// another box's Enter keeps is his, as its own Enter would make it; one the
// program raised in its place is not. The boxes' texts before the judgement,
// then those it kept: still another number than the value accepted, and
// the number the user left.
using LeftTexts = std::vector<std::pair<records::ScaleBox, std::string>>;
LeftTexts textsShown(MainForm& m, const char* except = nullptr)
{
    LeftTexts t;
    for (records::ScaleBox b : {records::ScaleBox::XMin, records::ScaleBox::XInterval, records::ScaleBox::YMin,
                                records::ScaleBox::YInterval})
        if (!except || m.s.mainGraph.scale[b].name != except) t.push_back({b, m.text(m.s.mainGraph.scale[b].name)});
    return t;
}
LeftTexts textsKept(MainForm& m, const LeftTexts& before)
{
    LeftTexts kept;
    for (const auto& [b, text] : before) {
        const records::PlotScale::Box& box = m.s.mainGraph.scale[b];
        const std::string now = m.text(box.name);
        if (present::scale::anotherNumber(box.text, now) && !present::scale::anotherNumber(text, now))
            kept.push_back({b, now});
    }
    return kept;
}
// Once the texts kept are accepted.
void markTyped(MainForm& m, const LeftTexts& kept)
{
    for (const auto& [b, text] : kept) m.s.mainGraph.scale[b].typed = true;
}

// ---- minimum boxes ----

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

void minimumCommitted(MainForm& m, const MinimumBox& b)
{
    const auto committed = splitCommit(m.text(b.box));
    if (!committed) return noteScaleTyped(m, b.box);
    m.s.mainGraph.scale[b.scaleBox].pending.reset();
    const LeftTexts others = textsShown(m, b.box);
    const int before = refusalCount(m);
    std::string t = *committed;
    if (notAValue(m, b.box, t)) {
        refuse(m, b.box);
        t = lastAccepted(m, b.scaleBox);
    }
    for (present::scale::Side side : {present::scale::Side::Upper, present::scale::Side::Lower}) {
        if (!acceptedBefore(m, b.box, t) && present::scale::rangeRefused(t, axisReference(m, b.maxBox), side)) {
            refuse(m, b.box);
            t = lastAccepted(m, b.scaleBox);
        }
    }
    const bool taken = refusalCount(m) == before;
    judgeRangesBeside(m, b.box, t);
    const int d = m.s.data.DECIMAL_PLACES;
    const double v = numeric::readValue(t, numeric::Overflow::SignedInfinity);
    m.setText(b.box, shownValue(std::isfinite(v) ? numeric::roundR(v, d) : v, d, t));
    if (taken) takeAccepted(m, b.box, m.text(b.box));
    // An interval left beside it is drawn from this minimum.
    limitUnentered(m);
    const LeftTexts kept = textsKept(m, others);
    acceptEntered(m, b.scaleBox, taken);
    markTyped(m, kept);
    // Should the write below fail, the keys that follow go after the value.
    m.control(b.box).caretToEnd();
    storeScaleRecord(m);
    entryCommitted(m, b.next, before);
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
                                stats::Reach reach = stats::Reach::Zoom)
{
    const int d = m.s.data.DECIMAL_PLACES;
    const double minimum = numeric::readValue(m.text(b.minBox), numeric::Overflow::SignedInfinity);
    const stats::IntervalLimit lim =
        stats::limitInterval(v, d, divisions, m.s.mainGraph.*b.largest, minimum, stats::LowerLimit::Fifteenth, reach);
    LimitedInterval out{shownValue(lim.interval, d, numeric::numberText(lim.interval)), lim.tooSmall};
    // An interval nobody typed gives way only to one the check takes: the
    // program never writes a value it would refuse.
    if (lim.tooSmall && reach == stats::Reach::Largest &&
        !present::scale::textPasses(out.text, present::scale::BoxKind::Interval, axisReference(m, b.maxBox)))
        return {shownValue(v, d, numeric::numberText(v)), false};
    if (lim.tooSmall) showBadData(m, kTooSmallText);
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

// An interval typed and left without Enter, which a command takes, is judged
// as Enter judges it: one too small for the data is raised, not drawn with
// the data off the plot. So is the interval in force taken with divisions
// other than those it was accepted with. One the user did not type (the
// automatic one, a stored one, one the program put in place) is the
// program's choice for the data: where under other divisions or another
// minimum it no longer reaches the largest value, it gives way to the least
// that does. One he typed is his zoom, whatever follows.
void limitUnentered(MainForm& m)
{
    const int n = divisionCount(m);
    const bool divisionsChanged = m.control("COMBO1").index() != m.s.mainGraph.scale.divisionsEntry;
    for (const IntervalBox* b : {&xInterval(), &yInterval()}) {
        const double v = numeric::readValue(m.text(b->box), numeric::Overflow::SignedInfinity);
        const double last = numeric::readValue(lastAccepted(m, b->scaleBox), numeric::Overflow::SignedInfinity);
        if (!std::isfinite(v) || v == 0) continue;
        const bool holdsData = v == last && !m.s.mainGraph.scale[b->scaleBox].typed &&
                               (divisionsChanged || minimumMoved(m, *b)) && reachedBefore(m, *b);
        if (v == last && !divisionsChanged && !holdsData) continue;
        const stats::Reach reach = holdsData ? stats::Reach::Largest : stats::Reach::Zoom;
        const LimitedInterval l = limitedInterval(m, *b, v, n, reach);
        if (!l.raised) continue;
        m.setText(b->box, l.text);
        // Taken by the check as it was written, it is not judged again when
        // a paste narrows the bounds.
        if (holdsData) takeAccepted(m, b->box, l.text);
    }
}

void intervalCommitted(MainForm& m, const IntervalBox& b)
{
    const auto committed = splitCommit(m.text(b.box));
    if (!committed) return noteScaleTyped(m, b.box);
    m.s.mainGraph.scale[b.scaleBox].pending.reset();
    const LeftTexts others = textsShown(m, b.box);
    const int before = refusalCount(m);
    std::string t = *committed;
    // Before the sign step, which would show the number it starts with.
    if (notAValue(m, b.box, t)) {
        refuse(m, b.box);
        t = lastAccepted(m, b.scaleBox);
    } else if (auto abs = present::scale::absoluteText(t)) {
        t = *abs;
        m.setText(b.box, t);
    }
    // The zero test reads the committed text: an empty entry is refused too.
    if (!acceptedBefore(m, b.box, t) &&
        (present::scale::rangeRefused(t, axisReference(m, b.maxBox), present::scale::Side::Both) ||
         present::scale::zeroRefused(t))) {
        refuse(m, b.box);
        t = lastAccepted(m, b.scaleBox);
    }
    const bool refused = refusalCount(m) != before;
    // The minimum the interval is drawn from is judged before the interval.
    judgeRangesBeside(m, b.box, t);
    const int n = divisionCount(m);
    if (n > 0) m.s.mainGraph.AXIS_DIVISIONS = n;
    const int d = m.s.data.DECIMAL_PLACES;
    const double v = numeric::readValue(t, numeric::Overflow::SignedInfinity);
    const LimitedInterval limited = std::isfinite(v) ? limitedInterval(m, b, v, n) : LimitedInterval{t, false};
    const std::string& shown = limited.text;
    m.setText(b.box, shown);
    const bool taken = !refused && !limited.raised;
    if (taken && numeric::readValue(shown, numeric::Overflow::SignedInfinity) != 0) takeAccepted(m, b.box, shown);
    // The other interval, left without Enter, meets its lower limit too.
    limitUnentered(m);
    // Should the write below fail, the keys that follow go after the value.
    m.control(b.box).caretToEnd();
    for (const Rewrite& r : b.others)
        if (auto txt = present::scale::reformatted(m.text(r.box), d, r.interval, present::scale::ZeroInterval::Kept,
                                                   present::scale::Digits::Kept))
            m.setText(r.box, *txt);
    const LeftTexts kept = textsKept(m, others);
    acceptEntered(m, b.scaleBox, taken);
    markTyped(m, kept);
    storeScaleRecord(m);
    entryCommitted(m, b.next, before);
}

void judgeTextsLeft(MainForm& m)
{
    MAIN_SCALE_CHECK(m, ScaleCheck::TestsOnly);
    limitUnentered(m);
}

bool takeTextsLeft(MainForm& m)
{
    const LeftTexts typed = textsShown(m);
    judgeTextsLeft(m);
    const LeftTexts kept = textsKept(m, typed);
    const bool left = scaleLeftInBoxes(m);
    acceptScale(m, AcceptedFrom::LeftInBoxes);
    markTyped(m, kept);
    scaleTypedTaken(m);
    return left;
}

// ---- update button and divisions choice ----

// The scale the boxes show, judged already, stored and drawn.
void putInForce(MainForm& m, bool fromButton, Tidy tidy = Tidy::Window)
{
    storeScaleRecord(m);
    MAIN_SCALE_CHECK(m, ScaleCheck::RewriteOnly);
    ++m.s.app.CHANGE_COUNT;
    std::optional<platform::BusyPointer> busy;
    if (fromButton) {
        busy.emplace(m);
        ++m.s.mainGraph.GRAPH_UPDATE_COUNT;
    }
    storeAndRedraw(m, tidy);
}

void updateParameters(MainForm& m, bool fromButton)
{
    takeTextsLeft(m);
    putInForce(m, fromButton);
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
        // A scale the decimals show as it is keeps its texts for the redraw to show.
        if (sc.min == numeric::roundR(lo, d) && sc.step == numeric::roundR(step, d)) continue;
        const std::optional<std::string> minText = a.format(sc.min, d), stepText = a.format(sc.step, d);
        if (!minText || !stepText) continue;
        m.setText(a.minBox, numeric::trim(*minText));
        m.setText(a.stepBox, numeric::trim(*stepText));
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
    m.s.settings.clearEntries();
    if (blank) return;
    dropUnentered(m);
    // What stands of a text left is stored and drawn in the decimals chosen.
    takeTextsLeft(m);
    MAIN_SCALE_CHECK(m, ScaleCheck::RewriteOnly);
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
    // A text left that changes the scale is put in force as the update
    // button puts it: what is stored next is what is drawn, and the maxima
    // show where the axes end.
    if (takeTextsLeft(m)) putInForce(m, false, Tidy::LeftToCommand);
    else MAIN_SCALE_CHECK(m, ScaleCheck::RewriteOnly);
}

void BUTTON6_ON(MainForm& m) { updateParameters(m, true); }
void COMBO1_CHANGE(MainForm& m) { updateParameters(m, false); }
void COMBO1_SETFOCUS(MainForm& m) { MAIN_SCALE_CHECK(m, ScaleCheck::Always, CheckAt::Focus); }

void EDIT6_CHANGE(MainForm& m) { titleChanged(m, kXTitle); }
void EDIT11_CHANGE(MainForm& m) { titleChanged(m, kYTitle); }
void EDIT8_CHANGE(MainForm& m) { minimumCommitted(m, kXMinimum); }
void EDIT13_CHANGE(MainForm& m) { minimumCommitted(m, kYMinimum); }
void EDIT7_CHANGE(MainForm& m) { intervalCommitted(m, xInterval()); }
void EDIT12_CHANGE(MainForm& m) { intervalCommitted(m, yInterval()); }

void EDIT34_CHANGE(MainForm& m)
{
    if (const auto committed = splitCommit(m.text("EDIT34"))) {
        const numeric::LambdaCheck l = numeric::checkLambda(*committed);
        if (l.refused) showBadData(m, kBadLambdaText);
        // A refused λ leaves the one in force, as a refused scale leaves the
        // last accepted one: the results on screen were computed with it.
        const std::string inForce = numeric::checkLambdaText(m.s.stats.LAMBDA_TEXT);
        const std::string lambda = l.refused ? inForce : l.text;
        m.setText("EDIT34", lambda);
        // Should the write below fail, the keys that follow go after the value.
        m.control("EDIT34").caretToEnd();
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
        FOC(m);
    }
    DRAW_UPDATE_HINT(m);
}

void EDIT34_SETFOCUS(MainForm& m)
{
    MAIN_SCALE_CHECK(m, ScaleCheck::Always, CheckAt::Focus);
    focusSettled(m, "EDIT34", false);
}

void MAINFORM_CLICK(MainForm& m)
{
    MAIN_SCALE_CHECK(m, ScaleCheck::SkipIfNoDivision, CheckAt::Focus);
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
    MAIN_SCALE_CHECK(m, ScaleCheck::Always, CheckAt::Focus);
    focusSettled(m, box, title);
}

void installGraphParamHandlers(MainForm& m)
{
    m.scaleCheck = {};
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
