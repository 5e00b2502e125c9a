/*
 * Opens the prediction window over the main window and the level windows over the evaluation
 * window, fills them, and gives the covered window back on return. The openers refuse data without
 * a usable line; openOver then creates the window and fires its START event, which paints the
 * figures. Keys typed into a number box only leave a pending text in the session's accuracyBoxes,
 * an Enter has it judged, and the gate judges what is still pending before a command runs. The
 * line figures are asked of FIT_LINES again wherever they are needed, so no copy is kept here
 * between events.
 */
#include "windows/accuracy/accuracy_windows.h"

#include <algorithm>
#include <span>

#include "windows/accuracy/accuracy_texts.h"
#include "windows/accuracy/decision_panel.h"
#include "windows/accuracy/fit_lines.h"
#include "present/file_texts.h"
#include "present/hover.h"
#include "present/main_window.h"
#include "core/numeric/text.h"
#include "core/numeric/number_read.h"
#include "present/program_error.h"
#include "present/scale_rules.h"
#include "present/window_chrome.h"
#include "platform/canvas_stand_in.h"
#include "platform/commit.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "present/plot/accuracy_text.h"
#include "present/plot/bevel.h"
#include "present/plot/significance_text.h"
#include "core/records/session.h"

namespace windows::accuracy {

using platform::CommitBlanks;
using platform::splitCommit;
using present::CALC_NO_SPREAD;
using present::CALC_TOO_FEW_PAIRS;
using present::Command;
using present::MainWindow;
using present::installFocusRedirects;
using present::unloadHoverPopup;
using records::BootResults;
using records::Session;

namespace {

// Where the predicted-values window stands (its outer corner).
constexpr QPoint kPredictionCorner{352, 253};

// ---------------------------------------------------------------- open, return, tidy

// Brings `child` up over `parent`: the parent leaves the top-most layer and
// takes no input until the child's RETURN gives it back.
void coverParent(platform::FormWindow& parent, platform::FormWindow& child)
{
    parent.setTopMost(false);
    parent.setWindowEnabled(false);
    child.setTopMost(true);
    child.show();
}

// Creates the window unless `slot` holds one; its START runs as an event of
// its own after the opening handler.
template <class W>
void openOver(MainWindow& m, platform::FormWindow& parent, QPointer<platform::FormWindow>& slot)
{
    // A QPointer turns null when its window is destroyed, so a filled slot means a living window.
    // That one is only brought up again: no second START runs and its boxes keep their contents.
    if (!slot) {
        auto* w = new W(m, parent);
        slot = w;
        w->fire(w->formName() + "_START");
    }
    coverParent(parent, *slot);
}

void returnTo(platform::FormWindow* parent, QPointer<platform::FormWindow>& slot)
{
    // The RETURN handler of the window itself leads here, so the object must outlive this call and
    // is deleted later from the event loop. The slot is emptied at once; otherwise an opening
    // before that deletion would show the dying window again.
    if (slot) {
        slot->unload();
        slot->deleteLater();
        slot = nullptr;
    }
    if (!parent) return;
    // Undoes coverParent. Enabling comes first because a disabled window cannot take the
    // activation.
    parent->setWindowEnabled(true);
    parent->activateWindow();
    parent->raise();
    parent->setTopMost(true);
}

// Clears the selections of the window's boxes and gives the focus to the
// window itself; no text changes.
void tidyWindow(platform::FormWindow& w, std::initializer_list<const char*> boxes)
{
    for (const char* b : boxes) w.control(b).clearSelection();
    w.takeFocus();
}

// ---------------------------------------------------------------- predicted values

struct PredictionRow {
    const char* input;
    const char* output;
    // The input box of the other row, which gets the focus when this one is entered.
    const char* other;
    bool structural;  // the structural relationship, else least squares
};
// The window's handlers hold references to these entries, so the table has to live as long as the
// program.
const PredictionRow kPredictionRows[] = {
    {"EDIT39", "EDIT41", "EDIT40", false},
    {"EDIT40", "EDIT42", "EDIT39", true},
};

records::PlotScale::Box& inputInForce(PredictionWindow& w, const PredictionRow& r)
{
    // The result is dereferenced unchecked: each input name in kPredictionRows must be one that
    // accuracyBoxes knows.
    return *w.s.accuracyBoxes.box(r.input);
}

void FORM6_START(PredictionWindow& w)
{
    platform::Canvas& c = w.canvas();
    c.clear(present::plot::windowColour());
    // Nothing of an earlier opening is in force.
    for (const PredictionRow& r : kPredictionRows) {
        // The boxes belong to the session and outlive the window. A pending text left here would
        // be judged by the gate at the first command of the new window.
        inputInForce(w, r).text.clear();
        inputInForce(w, r).pending.reset();
    }
    w.control("EDIT39").setFocus();
    // The opener, this painting and predict all use AllPairs, so the figures shown and the
    // predicted values come from the same line.
    const stats::LineFit fit = FIT_LINES(w.s, FitSource::AllPairs);
    present::plot::paintRows(c, present::plot::predictionRows(fit, w.s.calc.PEARSON_SIGNIF));
    w.markDirty();
}

// The prediction of one row at its value in force, into its output box.
void predict(PredictionWindow& w, const PredictionRow& r)
{
    platform::Control& out = w.control(r.output);
    const std::string& typed = inputInForce(w, r).text;
    const stats::LineFit fit = FIT_LINES(w.s, FitSource::AllPairs);
    const bool line = r.structural ? fit.DEMING_LINE_AVAILABLE : fit.LS_LINE_AVAILABLE;
    // The two lines are available independently of each other, so one row may predict while the
    // other stays empty.
    if (typed.empty() || !line) {
        out.setText("");
        return;
    }
    // The text in force still has the blanks typed around it, so it is trimmed for reading only. A
    // number beyond a double comes back as an infinity here instead of an exception.
    const double v = numeric::readValue(numeric::trimmed(typed), numeric::Overflow::SignedInfinity);
    const double slope = r.structural ? fit.DEMING_SLOPE : fit.LS_SLOPE;
    const double intercept = r.structural ? fit.DEMING_INTERCEPT : fit.LS_INTERCEPT;
    out.setText(present::plot::predictionText(v, slope, intercept, typed));
}

// YOSOKU_1 / YOSOKU_2: the one judgement of a row's text, by its Enter or by
// the window's gate (`entered` false), which takes it as the Enter would but
// moves no focus. A text that is no value to predict (not one number, wider
// than a level is printed, beyond the range the lines are computed for) is
// refused with its word, the value in force back with its prediction; 0
// written otherwise than "0" and an emptied box leave no value, with a beep;
// any other number is in force as typed and predicted.
void YOSOKU(PredictionWindow& w, const PredictionRow& r, const std::string& typed, bool entered)
{
    platform::Control& in = w.control(r.input);
    platform::Control& out = w.control(r.output);
    records::PlotScale::Box& inForce = inputInForce(w, r);
    const std::string t = numeric::trim(typed);
    // An emptied box is no refusal: it skips x0Refusal and falls to the branch below that clears
    // the row.
    if (const auto why = t.empty() ? std::nullopt : present::plot::x0Refusal(t)) {
        platform::msgBox(&w,
                         *why == present::plot::X0Refusal::OutOfRange ? windows::accuracy::acctext::OUT_OF_RANGE
                                                                       : std::string(present::kBadValueText),
                         windows::accuracy::acctext::BAD_DATA, platform::Buttons::OK, platform::Icon::Information);
        // The text in force has not been touched yet, so it is still the last accepted one. With
        // "12" in force and "abc" entered, the box shows "12" again, and predict refills the
        // output that the change handler had emptied.
        in.setText(inForce.text);
        predict(w, r);
        if (entered) in.setFocus();
        return;
    }
    // "0.0" and "-0" read as 0 but differ from "0", so they clear the row; "0" itself goes on and
    // is predicted.
    if (t.empty() || (t != "0" && numeric::readValue(t, numeric::Overflow::SignedInfinity) == 0.0)) {
        in.setText("");
        out.setText("");
        inForce.text.clear();
        if (entered) in.setFocus();
        platform::beep();
        return;
    }
    inForce.text = typed;
    predict(w, r);
}

void predictionChanged(PredictionWindow& w, const PredictionRow& r)
{
    // The old prediction goes at the first key, so it never stands beside a text it was not
    // computed from.
    w.control(r.output).setText("");
    const auto committed = splitCommit(w.control(r.input).text(), CommitBlanks::Keep);
    if (!committed) {
        // A key: the text waits, unjudged, for its Enter or the window's gate.
        inputInForce(w, r).keyed(w.control(r.input).text());
        return;
    }
    w.control(r.input).setText(*committed);
    // The focus moves on before the text is judged, so that YOSOKU can bring it back to this box
    // when it refuses or clears the entry. In the reverse order that return would be undone.
    w.control(r.other).setFocus();
    YOSOKU(w, r, *committed, true);
}

// ---------------------------------------------------------------- levels windows

QPointer<platform::FormWindow>& slotOf(MainWindow& m, present::plot::AccuracyForm form)
{
    // Returned by reference because returnTo empties the slot itself.
    return form == present::plot::AccuracyForm::Regression ? m.s.windows.FORM7_OBJECT : m.s.windows.FORM8_OBJECT;
}

void caution(platform::FormWindow& owner, const std::string& text, const std::string& title)
{
    platform::msgBox(&owner, text, title, platform::Buttons::OK, platform::Icon::Information);
}

// The regression window's question and refusals; false ends the opening.
bool regressionMayOpen(MainWindow& m, platform::FormWindow& form3)
{
    if (platform::msgBox(&form3, windows::accuracy::acctext::REGRESSION_QUESTION,
                         windows::accuracy::acctext::REGRESSION_TITLE, platform::Buttons::YesNo,
                         platform::Icon::Question) != platform::Answer::Yes)
        return false;
    // The verdict is held as its label text, so labels are compared. Only the stored one is
    // trimmed; a spacedLabel with blanks at its ends would never match.
    if (numeric::trim(m.s.calc.PEARSON_SIGNIF) == present::plot::spacedLabel(stats::Verdict::NotSignificant)) {
        caution(form3, windows::accuracy::acctext::NOT_SIGNIFICANT, windows::accuracy::acctext::CAUTION);
        return false;
    }
    // An exact comparison: an r of 0.99999 passes here and is left to lineTests in fitAllows.
    if (m.s.calc.PEARSON_R == 1.0) {
        caution(form3, windows::accuracy::acctext::NO_TEST_POSSIBLE, windows::accuracy::acctext::CAUTION);
        return false;
    }
    return true;
}

// Data the window's figures cannot be computed from are refused before it
// opens: no test divides by zero, no line is drawn that does not exist.
bool fitAllows(MainWindow& m, platform::FormWindow& form3, present::plot::AccuracyForm form)
{
    // Uses the same source as LEVEL_WINDOW_START, so what is checked here is the fit the window
    // will show.
    const stats::LineFit fit = FIT_LINES(m.s, evaluationSource(m.s));
    if (form == present::plot::AccuracyForm::Regression) {
        if (stats::lineTests(fit).available) return true;
        caution(form3, windows::accuracy::acctext::NO_TEST_POSSIBLE, windows::accuracy::acctext::CAUTION);
        return false;
    }
    // The count is tested before the line, so that a single pair is reported as too few pairs and
    // not as missing spread.
    if (fit.COUNT < 2) {
        caution(form3, CALC_TOO_FEW_PAIRS, windows::accuracy::acctext::BAD_DATA);
        return false;
    }
    if (!fit.DEMING_LINE_AVAILABLE) {
        caution(form3, CALC_NO_SPREAD, windows::accuracy::acctext::BAD_DATA);
        return false;
    }
    return true;
}

present::plot::BootFigures bootFigures(const BootResults& b)
{
    present::plot::BootFigures f;
    f.replications = b.REPLICATIONS;
    f.slopeLower = b.SLOPE_LOWER;
    f.slopeUpper = b.SLOPE_UPPER;
    f.slopeSe = b.SLOPE_SE;
    f.interceptLower = b.INTERCEPT_LOWER;
    f.interceptUpper = b.INTERCEPT_UPPER;
    f.interceptSe = b.INTERCEPT_SE;
    f.slopeVerdict = b.SLOPE_VERDICT_COPY;
    f.interceptVerdict = b.INTERCEPT_VERDICT_COPY;
    // Slope 1 and intercept 0 describe the line y = x. Slope limits of 0.95 and 1.08, for example,
    // enclose 1. Both answers are worked out from the limits on each call, apart from the copied
    // verdicts.
    f.slopeIncludesOne = stats::limitsInclude(b.SLOPE_LOWER, b.SLOPE_UPPER, 1.0);
    f.interceptIncludesZero = stats::limitsInclude(b.INTERCEPT_LOWER, b.INTERCEPT_UPPER, 0.0);
    return f;
}

// FORM7_START and FORM8_START.
void LEVEL_WINDOW_START(LevelWindow& w)
{
    Session& s = w.s;
    const bool regression = w.form == present::plot::AccuracyForm::Regression;
    // openOver has already shown the window when this event runs. It is hidden while it is cleared
    // and moved, so that the move is not seen.
    w.hide();
    s.evalWindow.EVAL_REDRAW_ONLY = 0;
    platform::Canvas& c = w.canvas();
    c.clear(present::plot::windowColour());
    if (w.parentWindow) {
        const QPoint corner = w.parentWindow->pos();
        // Takes the parent's corner but no negative coordinate: a parent at (-20, 40) puts this
        // window at (0, 40).
        w.move(std::max(corner.x(), 0), std::max(corner.y(), 0));
    }
    w.show();
    present::plot::paintRows(c, present::plot::headerRows(w.form));

    const FitSource source = evaluationSource(s);
    const stats::LineFit fit = FIT_LINES(s, source);
    if (regression) {
        if (source == FitSource::KeptPairs) present::plot::paintRows(c, present::plot::keptPairsMarkRows());
        present::plot::paintRows(
            c, present::plot::regressionStatRows(fit, stats::lineTests(fit), s.calc.PEARSON_SIGNIF));
    } else {
        // Only the relation window writes these two session flags. A COUNT of 2 sets the first
        // one, a COUNT of 3 clears it.
        s.stats.LS_SYX_UNAVAILABLE = fit.COUNT < 3;
        s.stats.DEMING_SYX_UNAVAILABLE = !fit.DEMING_SYX_AVAILABLE;
        if (source == FitSource::KeptPairs) present::plot::paintRows(c, present::plot::keptPairsMarkRows());
        present::plot::paintRows(c, present::plot::relationStatRows(fit, s.calc.PEARSON_SIGNIF, s.stats.LAMBDA_TEXT));
        // The bootstrap figures are read from the session as they stand; nothing is resampled
        // here.
        present::plot::paintRows(c, present::plot::bootstrapRows(bootFigures(s.boot)));
    }
    present::plot::paintRows(c, present::plot::panelRows(w.form));
    present::plot::paintRows(c, present::plot::explanationRows(w.form));
    w.markDirty();

    // Fills the level boxes from the title file and evaluates each level, replacing whatever an
    // earlier opening left in the session's boxes.
    restoreLevels(w);

    // Comes last because the message box waits for an answer: by then the figures and levels it
    // speaks of are in place behind it.
    if (regression && stats::correlationWarning(fit.PEARSON_R)) {
        platform::pause(400);
        platform::msgBox(&w, windows::accuracy::acctext::LOW_R, windows::accuracy::acctext::LOW_R_TITLE,
                         platform::Buttons::OK, platform::Icon::Information);
    }
}

}  // namespace

// ---------------------------------------------------------------- windows

AccuracyWindow::AccuracyWindow(MainWindow& main, platform::FormWindow& parent)
    : platform::FormWindow(&parent), m(main), s(main.s), parentWindow(&parent)
{
}

AccuracyWindow::~AccuracyWindow() = default;

platform::Canvas& AccuracyWindow::canvas()
{
    if (platform::Canvas* standIn = platform::canvasStandIn(platform::CanvasStandIn::AccuracyWindows))
        return *standIn;
    // The canvas is tied to one surface object and is rebuilt when surface() returns another. That
    // destroys the old canvas, so callers should fetch the reference anew for each event and not
    // store it.
    if (!canvas_ || &canvas_->surface() != &surface()) canvas_ = std::make_unique<platform::SurfaceCanvas>(surface());
    return *canvas_;
}

// The windows are left only through RETURN, which gives the covered window
// back; a close request from outside would leave it disabled.
static void refuseClosing(platform::FormWindow& w) { present::leaveOnlyByOwnButtons(w); }

PredictionWindow::PredictionWindow(MainWindow& main, platform::FormWindow& parent) : AccuracyWindow(main, parent)
{
    // The form's controls have to exist before control() is asked for them below.
    setupForm(ui);
    move(kPredictionCorner);
    refuseClosing(*this);
    for (const char* box : {"EDIT41", "EDIT42"}) control(box).setDisplayOnly(true);
    installFocusRedirects(*this);
    on("FORM6_START", [this] { FORM6_START(*this); });
    for (const PredictionRow& r : kPredictionRows) {
        on(std::string(r.input) + "_CHANGE", [this, &r] { predictionChanged(*this, r); });
        on(std::string(r.input) + "_SETFOCUS", [this, &r] { entryBoxFocus(*this, r.input); });
    }
    // The gate passes false for `entered`, so judging a left-over text does not pull the focus
    // away from what the user is doing.
    gateNumberBoxes(*this, {"EDIT39", "EDIT40"}, [this](const std::string& box, const std::string& text) {
        for (const PredictionRow& r : kPredictionRows)
            if (box == r.input) YOSOKU(*this, r, text, false);
    });
    on("FORM6_MOUSEDOWN", [this] { tidyWindow(*this, {"EDIT39", "EDIT40", "EDIT41", "EDIT42"}); });
    on("BUTTON32_ON", [this] { returnTo(&m, m.s.windows.FORM6_OBJECT); });
}

// Sets up no controls, since each derived class has its own ui type; `form` is fixed here so that
// the shared code can already ask for it in their constructors.
LevelWindow::LevelWindow(MainWindow& main, platform::FormWindow& parent, present::plot::AccuracyForm f)
    : AccuracyWindow(main, parent), form(f)
{
}

RegressionAccuracyWindow::RegressionAccuracyWindow(MainWindow& main, platform::FormWindow& parent)
    : LevelWindow(main, parent, present::plot::AccuracyForm::Regression)
{
    setupForm(ui);
    refuseClosing(*this);
    on("FORM7_START", [this] { LEVEL_WINDOW_START(*this); });
    // Needs the controls from setupForm and the form kind from the base class, because it picks
    // the level boxes by that kind.
    installLevelPanel(*this);
    for (const char* e : {"FORM7_CLICK", "FORM7_MOUSEDOWN"})
        on(e, [this] { tidyWindow(*this, {"EDIT43", "EDIT44", "EDIT46", "EDIT47", "EDIT48", "EDIT49"}); });
}

RelationAccuracyWindow::RelationAccuracyWindow(MainWindow& main, platform::FormWindow& parent)
    : LevelWindow(main, parent, present::plot::AccuracyForm::Relation)
{
    setupForm(ui);
    refuseClosing(*this);
    on("FORM8_START", [this] { LEVEL_WINDOW_START(*this); });
    installLevelPanel(*this);
    on("FORM8_CLICK", [this] { tidyWindow(*this, {"EDIT50", "EDIT51", "EDIT52", "EDIT53", "EDIT54", "EDIT55"}); });
}

void gateNumberBoxes(AccuracyWindow& w, std::vector<std::string> boxes,
                     std::function<void(const std::string& box, const std::string& text)> take)
{
    AccuracyWindow* win = &w;
    // The box list and `take` are copied into the gate, which is called long after this function
    // has returned.
    w.setGate([win, boxes, take](const platform::Event& e) {
        const std::string entered = present::enteredBox(*win, e, [&](std::string_view box) {
            return std::find(boxes.begin(), boxes.end(), box) != boxes.end();
        });
        // Plain events such as keys pass without judging anything; otherwise a half-typed number
        // would be refused while the user is still typing.
        if (entered.empty() && !present::isCommand(*win, e.name) && e.name != win->formName() + "_QUERYCLOSE")
            return true;
        for (const std::string& box : boxes) {
            records::PlotScale::Box* b = win->s.accuracyBoxes.box(box);
            // The entered box is left to its own change handler, which would otherwise judge it a
            // second time. With "12" left in EDIT39 and Enter pressed in EDIT40, only EDIT39 is
            // taken here.
            if (!b || !b->pending || box == entered) continue;
            // Copied and reset before the call, because `take` may open a message box, and an
            // event arriving meanwhile must not find the same text pending again.
            const std::string left = *b->pending;
            b->pending.reset();
            take(box, left);
        }
        // The answer is true even when a left-over text was refused; the refusal only restores
        // that box.
        return true;
    });
    // This also settles an entry: the change handler writes the committed text back into its box,
    // and that write drops what the last key had left pending.
    w.watchProgramWrites([win](const std::string& box) {
        if (records::PlotScale::Box* b = win->s.accuracyBoxes.box(box)) b->pending.reset();
    });
}

void entryBoxFocus(platform::FormWindow& w, const char* box)
{
    w.control(box).setInputMethod(false);
    w.control(box).selectAll();
}

// ---------------------------------------------------------------- openers

void BUTTON31_ON(MainWindow& m)
{
    unloadHoverPopup(m);
    m.nav().run(Command::mainScaleCheckIfDivided, m);
    // Without any calculated pairs the user gets the message for that case, before the fit is
    // asked for.
    if (m.s.data.PAIR_COUNT == 0) {
        platform::msgBox(&m,
                         std::string(present::filetext::NOTCALC_1) + "\r\n\r\n" +
                             present::filetext::NOTCALC_2_PREDICT + "\r\n\r\n",
                         present::filetext::NOTCALC_TITLE, platform::Buttons::OK, platform::Icon::Information);
        return;
    }
    const stats::LineFit fit = FIT_LINES(m.s, FitSource::AllPairs);
    // Both rows depend on this check: without the structural line the window does not open, even
    // if the least-squares line exists.
    if (fit.COUNT < 2 || !fit.DEMING_LINE_AVAILABLE) {
        caution(m, fit.COUNT < 2 ? CALC_TOO_FEW_PAIRS : CALC_NO_SPREAD, windows::accuracy::acctext::BAD_DATA);
        return;
    }
    openOver<PredictionWindow>(m, m, m.s.windows.FORM6_OBJECT);
    m.nav().run(Command::FOC, m);
}

void installAccuracyHandlers(MainWindow& m)
{
    m.on("BUTTON31_ON", [&m] { BUTTON31_ON(m); });
}

void openLevelWindow(MainWindow& m, platform::FormWindow& form3, const EvalWindowHooks& hooks,
                     present::plot::AccuracyForm form)
{
    unloadHoverPopup(m);
    // Either hook may be empty, and calling an empty std::function throws.
    if (hooks.scaleCheck) hooks.scaleCheck();
    if (form == present::plot::AccuracyForm::Regression && !regressionMayOpen(m, form3)) return;
    // The refusals come before the tidy-up, so a refused opening leaves the evaluation window's
    // selections alone.
    if (!fitAllows(m, form3, form)) return;
    if (hooks.tidy) hooks.tidy();
    if (form == present::plot::AccuracyForm::Regression)
        openOver<RegressionAccuracyWindow>(m, form3, m.s.windows.FORM7_OBJECT);
    else openOver<RelationAccuracyWindow>(m, form3, m.s.windows.FORM8_OBJECT);
}

// RETURN of FORM7/FORM8 (in the panel module) ends here.
void returnFromLevelWindow(LevelWindow& w) { returnTo(w.parentWindow, slotOf(w.m, w.form)); }

}  // namespace windows::accuracy
