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
#include "present/window_chrome.h"
#include "platform/canvas_stand_in.h"
#include "platform/commit.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "present/plot/accuracy_text.h"
#include "present/plot/bevel.h"
#include "present/plot/significance_text.h"
#include "core/records/session.h"

namespace korvel {

namespace {

// Where the predicted-values window stands (its outer corner).
constexpr QPoint kPredictionCorner{352, 253};

// ---------------------------------------------------------------- open, return, tidy

// Brings `child` up over `parent`: the parent leaves the top-most layer and
// takes no input until the child's RETURN gives it back.
void coverParent(plat::FormWindow& parent, plat::FormWindow& child)
{
    parent.setTopMost(false);
    parent.setWindowEnabled(false);
    child.setTopMost(true);
    child.show();
}

// Creates the window unless `slot` holds one; its START runs as an event of
// its own after the opening handler.
template <class W>
void openOver(MainWindow& m, plat::FormWindow& parent, QPointer<plat::FormWindow>& slot)
{
    if (!slot) {
        auto* w = new W(m, parent);
        slot = w;
        w->fire(w->formName() + "_START");
    }
    coverParent(parent, *slot);
}

void returnTo(plat::FormWindow* parent, QPointer<plat::FormWindow>& slot)
{
    if (slot) {
        slot->unload();
        slot->deleteLater();
        slot = nullptr;
    }
    if (!parent) return;
    parent->setWindowEnabled(true);
    parent->activateWindow();
    parent->raise();
    parent->setTopMost(true);
}

// Clears the selections of the window's boxes and gives the focus to the
// window itself; no text changes.
void tidyWindow(plat::FormWindow& w, std::initializer_list<const char*> boxes)
{
    for (const char* b : boxes) w.control(b).clearSelection();
    w.takeFocus();
}


// ---------------------------------------------------------------- predicted values

struct PredictionRow {
    const char* input;
    const char* output;
    const char* other;
    bool structural;  // the structural relationship, else least squares
};
const PredictionRow kPredictionRows[] = {
    {"EDIT39", "EDIT41", "EDIT40", false},
    {"EDIT40", "EDIT42", "EDIT39", true},
};

void FORM6_START(PredictionWindow& w)
{
    plat::Canvas& c = w.canvas();
    c.clear(plot::windowColour());
    w.control("EDIT39").setFocus();
    const stats::LineFit fit = FIT_LINES(w.s, FitSource::AllPairs);
    plot::paintRows(c, plot::predictionRows(fit, w.s.calc.PEARSON_SIGNIF));
    w.markDirty();
}

// YOSOKU_1 / YOSOKU_2: the prediction of one row from its input box.
void YOSOKU(PredictionWindow& w, const PredictionRow& r)
{
    plat::Control& in = w.control(r.input);
    plat::Control& out = w.control(r.output);
    const std::string typed = in.text();
    const double v = num::readValue(typed, num::Overflow::SignedInfinity);
    auto refuse = [&] {
        in.setText("");
        out.setText("");
        in.setFocus();
    };
    if (!stats::predictionInRange(v)) {
        plat::msgBox(&w, acctext::OUT_OF_RANGE, acctext::BAD_DATA, plat::Buttons::OK, plat::Icon::Information);
        refuse();
        return;
    }
    const std::string t = num::trim(typed);
    if (t.empty() || (t != "0" && v == 0.0)) {
        refuse();
        plat::beep();
        return;
    }
    const stats::LineFit fit = FIT_LINES(w.s, FitSource::AllPairs);
    const bool line = r.structural ? fit.DEMING_LINE_AVAILABLE : fit.LS_LINE_AVAILABLE;
    if (!line) {
        out.setText("");
        return;
    }
    const double slope = r.structural ? fit.DEMING_SLOPE : fit.LS_SLOPE;
    const double intercept = r.structural ? fit.DEMING_INTERCEPT : fit.LS_INTERCEPT;
    out.setText(plot::predictionText(v, slope, intercept, typed));
}

void predictionChanged(PredictionWindow& w, const PredictionRow& r)
{
    w.control(r.output).setText("");
    const auto committed = splitCommit(w.control(r.input).text(), CommitBlanks::Keep);
    if (!committed) return;
    w.control(r.input).setText(*committed);
    w.control(r.other).setFocus();
    YOSOKU(w, r);
}

// ---------------------------------------------------------------- levels windows

QPointer<plat::FormWindow>& slotOf(MainWindow& m, plot::AccuracyForm form)
{
    return form == plot::AccuracyForm::Regression ? m.s.windows.FORM7_OBJECT : m.s.windows.FORM8_OBJECT;
}

void caution(plat::FormWindow& owner, const std::string& text, const std::string& title)
{
    plat::msgBox(&owner, text, title, plat::Buttons::OK, plat::Icon::Information);
}

// The regression window's question and refusals; false ends the opening.
bool regressionMayOpen(MainWindow& m, plat::FormWindow& form3)
{
    if (plat::msgBox(&form3, acctext::REGRESSION_QUESTION, acctext::REGRESSION_TITLE, plat::Buttons::YesNo,
                     plat::Icon::Question) != plat::Answer::Yes)
        return false;
    if (num::trim(m.s.calc.PEARSON_SIGNIF) == plot::spacedLabel(stats::Verdict::NotSignificant)) {
        caution(form3, acctext::NOT_SIGNIFICANT, acctext::CAUTION);
        return false;
    }
    if (m.s.calc.PEARSON_R == 1.0) {
        caution(form3, acctext::NO_TEST_POSSIBLE, acctext::CAUTION);
        return false;
    }
    return true;
}

// Data the window's figures cannot be computed from are refused before it
// opens: no test divides by zero, no line is drawn that does not exist.
bool fitAllows(MainWindow& m, plat::FormWindow& form3, plot::AccuracyForm form)
{
    const stats::LineFit fit = FIT_LINES(m.s, evaluationSource(m.s));
    if (form == plot::AccuracyForm::Regression) {
        if (stats::lineTests(fit).available) return true;
        caution(form3, acctext::NO_TEST_POSSIBLE, acctext::CAUTION);
        return false;
    }
    if (fit.COUNT < 2) {
        caution(form3, CALC_TOO_FEW_PAIRS, acctext::BAD_DATA);
        return false;
    }
    if (!fit.DEMING_LINE_AVAILABLE) {
        caution(form3, CALC_NO_SPREAD, acctext::BAD_DATA);
        return false;
    }
    return true;
}

plot::BootFigures bootFigures(const BootResults& b)
{
    plot::BootFigures f;
    f.replications = b.REPLICATIONS;
    f.slopeLower = b.SLOPE_LOWER;
    f.slopeUpper = b.SLOPE_UPPER;
    f.slopeSe = b.SLOPE_SE;
    f.interceptLower = b.INTERCEPT_LOWER;
    f.interceptUpper = b.INTERCEPT_UPPER;
    f.interceptSe = b.INTERCEPT_SE;
    f.slopeVerdict = b.SLOPE_VERDICT_COPY;
    f.interceptVerdict = b.INTERCEPT_VERDICT_COPY;
    f.slopeIncludesOne = stats::limitsInclude(b.SLOPE_LOWER, b.SLOPE_UPPER, 1.0);
    f.interceptIncludesZero = stats::limitsInclude(b.INTERCEPT_LOWER, b.INTERCEPT_UPPER, 0.0);
    return f;
}

// FORM7_START and FORM8_START.
void LEVEL_WINDOW_START(LevelWindow& w)
{
    Session& s = w.s;
    const bool regression = w.form == plot::AccuracyForm::Regression;
    w.hide();
    s.evalWindow.EVAL_REDRAW_ONLY = 0;
    plat::Canvas& c = w.canvas();
    c.clear(plot::windowColour());
    if (w.parentWindow) {
        const QPoint corner = w.parentWindow->pos();
        w.move(std::max(corner.x(), 0), std::max(corner.y(), 0));
    }
    w.show();
    plot::paintRows(c, plot::headerRows(w.form));

    const FitSource source = evaluationSource(s);
    const stats::LineFit fit = FIT_LINES(s, source);
    if (regression) {
        if (source == FitSource::KeptPairs) plot::paintRows(c, plot::keptPairsMarkRows());
        plot::paintRows(c, plot::regressionStatRows(fit, stats::lineTests(fit), s.calc.PEARSON_SIGNIF));
    } else {
        s.stats.LS_SYX_UNAVAILABLE = fit.COUNT < 3;
        s.stats.DEMING_SYX_UNAVAILABLE = !fit.DEMING_SYX_AVAILABLE;
        if (source == FitSource::KeptPairs) plot::paintRows(c, plot::keptPairsMarkRows());
        plot::paintRows(c, plot::relationStatRows(fit, s.calc.PEARSON_SIGNIF, s.stats.LAMBDA_TEXT));
        plot::paintRows(c, plot::bootstrapRows(bootFigures(s.boot)));
    }
    plot::paintRows(c, plot::panelRows(w.form));
    plot::paintRows(c, plot::explanationRows(w.form));
    w.markDirty();

    restoreLevels(w);

    if (regression && stats::correlationWarning(fit.PEARSON_R)) {
        plat::pause(400);
        plat::msgBox(&w, acctext::LOW_R, acctext::LOW_R_TITLE, plat::Buttons::OK, plat::Icon::Information);
    }
}

}  // namespace

// ---------------------------------------------------------------- windows

AccuracyWindow::AccuracyWindow(MainWindow& main, plat::FormWindow& parent)
    : plat::FormWindow(&parent), m(main), s(main.s), parentWindow(&parent)
{
}

AccuracyWindow::~AccuracyWindow() = default;

plat::Canvas& AccuracyWindow::canvas()
{
    if (plat::Canvas* standIn = plat::canvasStandIn(plat::CanvasStandIn::AccuracyWindows)) return *standIn;
    if (!canvas_ || &canvas_->surface() != &surface()) canvas_ = std::make_unique<plat::SurfaceCanvas>(surface());
    return *canvas_;
}

// The windows are left only through RETURN, which gives the covered window
// back; a close request from outside would leave it disabled.
static void refuseClosing(plat::FormWindow& w)
{
    w.setCloseBoxEnabled(false);
    w.on(w.formName() + "_QUERYCLOSE", [](plat::Event& e) { e.cancel = true; });
}

PredictionWindow::PredictionWindow(MainWindow& main, plat::FormWindow& parent) : AccuracyWindow(main, parent)
{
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
    on("FORM6_MOUSEDOWN", [this] { tidyWindow(*this, {"EDIT39", "EDIT40", "EDIT41", "EDIT42"}); });
    on("BUTTON32_ON", [this] { returnTo(&m, m.s.windows.FORM6_OBJECT); });
}

LevelWindow::LevelWindow(MainWindow& main, plat::FormWindow& parent, plot::AccuracyForm f)
    : AccuracyWindow(main, parent), form(f)
{
}

RegressionAccuracyWindow::RegressionAccuracyWindow(MainWindow& main, plat::FormWindow& parent)
    : LevelWindow(main, parent, plot::AccuracyForm::Regression)
{
    setupForm(ui);
    refuseClosing(*this);
    on("FORM7_START", [this] { LEVEL_WINDOW_START(*this); });
    installLevelPanel(*this);
    for (const char* e : {"FORM7_CLICK", "FORM7_MOUSEDOWN"})
        on(e, [this] { tidyWindow(*this, {"EDIT43", "EDIT44", "EDIT46", "EDIT47", "EDIT48", "EDIT49"}); });
}

RelationAccuracyWindow::RelationAccuracyWindow(MainWindow& main, plat::FormWindow& parent)
    : LevelWindow(main, parent, plot::AccuracyForm::Relation)
{
    setupForm(ui);
    refuseClosing(*this);
    on("FORM8_START", [this] { LEVEL_WINDOW_START(*this); });
    installLevelPanel(*this);
    on("FORM8_CLICK", [this] { tidyWindow(*this, {"EDIT50", "EDIT51", "EDIT52", "EDIT53", "EDIT54", "EDIT55"}); });
}

void entryBoxFocus(plat::FormWindow& w, const char* box)
{
    w.control(box).setInputMethod(false);
    w.control(box).selectAll();
}

// ---------------------------------------------------------------- openers

void BUTTON31_ON(MainWindow& m)
{
    unloadHoverPopup(m);
    m.nav().run(Command::mainScaleCheckIfDivided, m);
    if (m.s.data.PAIR_COUNT == 0) {
        plat::msgBox(&m,
                     std::string(filetext::NOTCALC_1) + "\r\n\r\n" + filetext::NOTCALC_2_PREDICT + "\r\n\r\n",
                     filetext::NOTCALC_TITLE, plat::Buttons::OK, plat::Icon::Information);
        return;
    }
    const stats::LineFit fit = FIT_LINES(m.s, FitSource::AllPairs);
    if (fit.COUNT < 2 || !fit.DEMING_LINE_AVAILABLE) {
        caution(m, fit.COUNT < 2 ? CALC_TOO_FEW_PAIRS : CALC_NO_SPREAD, acctext::BAD_DATA);
        return;
    }
    openOver<PredictionWindow>(m, m, m.s.windows.FORM6_OBJECT);
    m.nav().run(Command::FOC, m);
}

void installAccuracyHandlers(MainWindow& m) { m.on("BUTTON31_ON", [&m] { BUTTON31_ON(m); }); }

void openLevelWindow(MainWindow& m, plat::FormWindow& form3, const EvalWindowHooks& hooks, plot::AccuracyForm form)
{
    unloadHoverPopup(m);
    if (hooks.scaleCheck) hooks.scaleCheck();
    if (form == plot::AccuracyForm::Regression && !regressionMayOpen(m, form3)) return;
    if (!fitAllows(m, form3, form)) return;
    if (hooks.tidy) hooks.tidy();
    if (form == plot::AccuracyForm::Regression)
        openOver<RegressionAccuracyWindow>(m, form3, m.s.windows.FORM7_OBJECT);
    else
        openOver<RelationAccuracyWindow>(m, form3, m.s.windows.FORM8_OBJECT);
}

// RETURN of FORM7/FORM8 (in the panel module) ends here.
void returnFromLevelWindow(LevelWindow& w)
{
    returnTo(w.parentWindow, slotOf(w.m, w.form));
}

}  // namespace korvel
