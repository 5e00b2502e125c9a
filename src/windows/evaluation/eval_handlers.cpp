// What the evaluation window does when the user acts on it. Each handler
// checks the scale boxes first, then stores, runs and tidies through the
// shared steps.
#include "windows/evaluation/eval_handlers.h"
#include "present/copy/copy_command.h"

#include <cmath>
#include <utility>

#include "platform/commit.h"
#include "present/hover.h"
#include "present/main_window.h"
#include "present/window_chrome.h"
#include "present/program_error.h"
#include "present/write_failure.h"
#include "windows/evaluation/boot.h"
#include "windows/evaluation/boot_run.h"
#include "windows/evaluation/eval_layout.h"
#include "windows/evaluation/eval_start.h"
#include "windows/evaluation/replications.h"
#include "core/files/fixed_record_file.h"
#include "core/numeric/numeric.h"
#include "present/scale_bounds.h"
#include "present/scale_rules.h"
#include "platform/busy_pointer.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "core/records/print_copies.h"
#include "core/records/session.h"

namespace windows::evaluation {

using platform::splitCommit;
using present::FORM3_MOUSEMOVE;
using present::MainWindow;
using present::ResultWindow;
using present::Window;
using present::installFocusRedirects;
using present::kBadDataTitle;
using present::kTooSmallText;
using present::reportWriteFailure;
using present::unloadHoverPopup;
using present::unloadWindow;
using records::PrintAxisBoxes;
using records::PrintCopyBoxes;
using records::Session;
using records::takePrintCopies;

namespace {

const char* const kCountRefusedText = "指定した値が不適正な値です(20≦抽出回数≦3000)。      ";
const char* const kRecalcTitle = "再計算";

bool isInterval(const EvalBox& b) { return b.kind == EvalBoxKind::Interval; }

void badData(EvalForm& f, const char* text)
{
    platform::msgBox(&f, text, kBadDataTitle, platform::Buttons::OK, platform::Icon::Information);
}

std::string recalcQuestion(const std::string& count)
{
    return std::string(
               "新しい初期値(シード)による一様乱数によって、再度ブートストラップ・サンプルを抽出します。        ") +
           "\r\n\r\n" + "ブートストラップ・サンプル抽出回数：  " + count + " 回" + "\r\n\r\n" +
           "よろしいですか？      " + "\r\n";
}

void showSurface(EvalForm& f)
{
    f.canvas().flush();
    f.markDirty();
}

// The boxes that only run the check when they get the focus, and what they do
// after it. No text the user left in another box is judged here.
void focusCheck(EvalForm& f, const char* box)
{
    FORM3_SCALE_CHECK(f, EvalClosing::AllSix);
    if (!box) return;
    f.setInputMethod(false);
    f.control(box).selectAll();
}

}  // namespace

void setAccuracyButtons(EvalForm& f, bool on)
{
    for (const char* b : {"BUTTON27", "BUTTON36", "BUTTON72"}) f.control(b).setEnabled(on);
}

bool applyEvalScales(EvalForm& f)
{
    MainWindow& m = f.m;
    if (!KIOKU_3(f)) return true;
    const bool open = runBoot(f, BootMode::RedrawOnly);
    if (open) FOC_3(m);
    ++m.s.app.CHANGE_COUNT;
    return open;
}

// ---------------------------------------------------------------- scale boxes

namespace {

// The interval of an axis nobody typed, which a division pick or a minimum
// accepted leaves standing, where the axis as accepted `before` it reached
// the pairs its plot draws next and no longer does: told, it gives way to
// the least that does, the program's as the one it replaces was. One its box
// would refuse is never written. What it raised is owed the act's one
// message.
void holdIntervalToPairs(EvalForm& f, EvalGuide guide, const records::WindowScales& before)
{
    Session& s = f.m.s;
    const auto valueOf = [](const std::string& t) {
        return numeric::readValue(t, numeric::Overflow::SignedInfinity);
    };
    for (const EvalBox& b : kEvalBoxes) {
        // A text left in the box that no taker judged yet is the user's too.
        if (!isInterval(b) || b.guide != guide || scaleOf(s, b).typed || scaleOf(s, b).pending) continue;
        const double v = valueOf(scaleOf(s, b).text);
        if (!std::isfinite(v) || v == 0) continue;
        const bool residual = guide == EvalGuide::ResidX || guide == EvalGuide::ResidY;
        const records::PlotScale& was = residual ? before.residual : before.difference;
        const records::WindowScales& next = s.evalWindow.scales.drawnNext();
        const bool x = placeOf(b) == records::ScaleBox::XInterval;
        if (!present::scale::windowAxisReaches(residual ? next.residual : next.difference, placeOf(b),
                                               valueOf(was[placeOf(b)].text), s.data.DECIMAL_PLACES,
                                               x ? was.xDivisions : was.yDivisions,
                                               x ? valueOf(was[records::ScaleBox::XMin].text) : 0.0))
            continue;
        const std::optional<SmallInterval> small = tooSmallInterval(f, b, v, false, stats::Reach::Largest);
        if (!small || !small->passes) continue;
        putInPlace(f, b, small->text);
        oweTooSmall(f);
    }
}

}  // namespace

void EDIT_SCALE_CHANGE(EvalForm& f, const EvalBox& b)
{
    const std::optional<std::string> committed = splitCommit(f.text(b.name));
    if (!committed) return boxKeyed(f, b);
    Session& s = f.m.s;
    const int d = s.data.DECIMAL_PLACES;
    // The gate has taken the texts left elsewhere; an interval nobody typed
    // is held to the pairs from the scale the act found.
    const records::WindowScales before =
        std::exchange(f.scalesBeforeCommand, std::nullopt).value_or(s.evalWindow.scales.shown);
    bool refused = false;
    std::string work = judgeEvalBox(f, b, *committed, &refused);
    const double typed = numeric::readValue(work, numeric::Overflow::SignedInfinity);
    const double v = numeric::roundR(typed, d);
    if (std::isfinite(v))
        if (auto t = numeric::formatX(v, d)) work = numeric::trim(*t);
    bool raised = false;
    if (const std::optional<SmallInterval> small = tooSmallInterval(f, b, typed)) {
        oweTooSmall(f);
        if (small->passes) {
            work = small->text;
            raised = true;
        } else {
            // Not even the smallest interval of the axis passes its bounds:
            // the box's last accepted text stands.
            tellTooSmall(f);
            badData(f, present::kOutOfRangeText);
            work = scaleOf(s, b).text;
            refused = true;
        }
    }
    const bool moved = !refused && present::scale::anotherNumber(scaleOf(s, b).text, work);
    // The value entered is the user's, what the program put in its place its
    // own; a refused one leaves the scale as it was.
    if (raised) {
        putInPlace(f, b, work);
    } else {
        f.setText(b.name, work);
        if (!refused) acceptBox(s, b, work, present::scale::Whose::User);
    }
    if (!isInterval(b) && moved) holdIntervalToPairs(f, b.guide, before);
    tellTooSmall(f);
    if (isInterval(b)) reformatEvalBoxes(f, EvalClosing::Intervals);
    // Should the write below fail, the keys that follow go after the value.
    f.control(b.name).caretToEnd();
    applyEvalScales(f);
}

void COMBO_DIVISIONS_CHANGE(EvalForm& f, const EvalList& l)
{
    if (l.closesPopup) unloadHoverPopup(f.m);
    // The gate has taken the texts left; the interval nobody typed is held
    // to the pairs of the divisions picked, from the scale the pick found.
    const records::WindowScales before =
        std::exchange(f.scalesBeforeCommand, std::nullopt).value_or(f.m.s.evalWindow.scales.shown);
    holdIntervalToPairs(f, EvalGuide(&l - kEvalLists.data()), before);
    tellTooSmall(f);
    f.m.s.settings.SETTINGS[l.entry] = std::to_string(f.control(l.name).index());
    reformatEvalBoxes(f, EvalClosing::Intervals);
    applyEvalScales(f);
}

// ---------------------------------------------------------------- update buttons

void BUTTON23_ON(EvalForm& f)
{
    FORM3_SCALE_CHECK(f, EvalClosing::AllSix);
    platform::BusyPointer busy(f);
    applyEvalScales(f);
}

void BUTTON24_ON(EvalForm& f)
{
    FORM3_SCALE_CHECK(f, EvalClosing::AllSix);
    applyEvalScales(f);
}

// ---------------------------------------------------------------- run controls

namespace {

enum class CountFrom { Button, Enter };

void recalculate(EvalForm& f, CountFrom from)
{
    MainWindow& m = f.m;
    if (from == CountFrom::Button) unloadHoverPopup(m);
    FORM3_SCALE_CHECK(f, EvalClosing::Intervals);
    std::string typed;
    if (from == CountFrom::Enter) {
        const std::optional<std::string> committed = splitCommit(f.text("EDIT35"));
        if (!committed) return;
        typed = *committed;
    } else {
        typed = f.text("EDIT35");
    }
    // A count refused is told, and the run is asked for with the count in
    // force back in the box.
    if (replicationCount(typed)) f.countInForce = numeric::trim(typed);
    else badData(f, kCountRefusedText);
    f.setText("EDIT35", f.countInForce);
    if (platform::msgBox(&f, recalcQuestion(f.countInForce), kRecalcTitle, platform::Buttons::YesNo,
                         platform::Icon::Question) != platform::Answer::Yes)
        return;
    if (from == CountFrom::Button) {
        FOC_3(m);
        runBoot(f, BootMode::NewSamples);
    } else if (runBoot(f, BootMode::NewSamples)) {
        FOC_3(m);
    }
    ++m.s.app.CHANGE_COUNT;
}

}  // namespace

void BUTTON25_ON(EvalForm& f) { recalculate(f, CountFrom::Button); }
void EDIT35_CHANGE(EvalForm& f) { recalculate(f, CountFrom::Enter); }

// ---------------------------------------------------------------- accuracy switch

void CHECK3_ON(EvalForm& f)
{
    MainWindow& m = f.m;
    Session& s = m.s;
    FORM3_SCALE_CHECK(f, EvalClosing::Intervals);
    platform::BusyPointer busy(f);
    platform::Control& box = f.control("CHECK3");
    const std::string choice = box.checked() ? "1" : "0";
    const files::WriteResult written = s.writeOption(files::ACCURACY_OPTION, choice);
    if (!written) {
        // The box, the option file and the next run must agree: back to the
        // stored state.
        busy.release();
        reportWriteFailure(m, written);
        box.setChecked(s.evalWindow.ACCURACY_SWITCH);
        return;
    }
    const bool on = accuracyOn(choice);
    s.evalWindow.ACCURACY_SWITCH = on;
    setAccuracyButtons(f, on);
    drawEvalVerdicts(f.canvas(), s.boot.SLOPE_VERDICT_COPY, s.boot.INTERCEPT_VERDICT, on);
    showSurface(f);
    const bool open = runBoot(f, BootMode::RedrawOnly);
    if (open) FOC_3(m);
    ++s.app.CHANGE_COUNT;
}

// ---------------------------------------------------------------- RETURN, print

void BUTTON21_ON(EvalForm& f)
{
    MainWindow& m = f.m;
    Session& s = m.s;
    unloadHoverPopup(m);
    FORM3_SCALE_CHECK(f, EvalClosing::Intervals);
    s.evalWindow.ACCURACY_SWITCH = accuracyOn(s.option(files::ACCURACY_OPTION));
    // A failed store is reported and the window still goes: its close box is
    // off, and the settings stay in entries 31-40.
    KIOKU_3(f);
    s.evalWindow.returnedOnList = m.control("LIST1").revision();
    records::leaveReducedView(s, records::KeptView::Evaluation);
    unloadWindow(m.s.windows.FORM3_OBJECT);
    if (platform::FormWindow* form2 = m.s.windows.FORM2_OBJECT.data()) {
        form2->show();
        platform::pause(20);
        form2->setWindowEnabled(true);
        form2->setTopMost(true);
    }
}

void BUTTON22_ON(EvalForm& f)
{
    unloadHoverPopup(f.m);
    FORM3_SCALE_CHECK(f, EvalClosing::Intervals);
    const auto inForce = [&f](const char* box) { return records::scaleBoxNamed(f.m.s, box)->text; };
    PrintCopyBoxes boxes;
    boxes.diffX = {inForce("EDIT28"), inForce("EDIT29"), f.control("COMBO5").text()};
    boxes.diffYDivisions = f.control("COMBO6").text();
    boxes.diffYStep = inForce("EDIT30");
    boxes.residX = PrintAxisBoxes{inForce("EDIT31"), inForce("EDIT32"), f.control("COMBO7").text()};
    boxes.residYDivisions = f.control("COMBO8").text();
    boxes.residYStep = inForce("EDIT33");
    takePrintCopies(f.m.s.report, boxes, f.m.s.data.DECIMAL_PLACES);
    f.m.nav().open(Window::EvaluationPreview, f.m, &f);
}

void FORM3_CLICK(EvalForm& f)
{
    FORM3_SCALE_CHECK(f, EvalClosing::AllSix);
    FOC_3(f.m);
}

// ---------------------------------------------------------------- registration

void installEvalHandlers(EvalForm& f)
{
    MainWindow& m = f.m;
    EvalForm* w = &f;
    // Every command of the window (its buttons, the accuracy switch, the
    // division lists, 再計算 by Enter, its close box) and every Enter of a
    // scale box takes what the user left in a scale box before it runs; the
    // box Entered judges its own text after it.
    f.setGate([w](const platform::Event& e) {
        w->tooSmall.actBegins();
        const bool pick = present::isCommand(*w, e.name) && e.name.ends_with("_CHANGE");
        // 再計算 by Enter (EDIT35) is a command; a scale box's Enter judges its
        // own box after the gate.
        std::string entered = present::enteredBox(*w, e, [w](std::string_view box) {
            return box == "EDIT35" || w->m.s.evalWindow.scales.shown.box(box) != nullptr;
        });
        const bool recalculation = entered == "EDIT35";
        if (recalculation) entered.clear();
        if (entered.empty() && !recalculation && !present::isCommand(*w, e.name) && e.name != "FORM3_QUERYCLOSE")
            return true;
        w->scalesBeforeCommand = w->m.s.evalWindow.scales.shown;
        // A pick and a scale box's Enter may raise an interval themselves.
        takeTextsLeft(*w, entered, pick || !entered.empty() ? TooSmallTold::ByTheAct : TooSmallTold::Now);
        return true;
    });
    f.watchProgramWrites([w](const std::string& box) {
        if (records::PlotScale::Box* b = w->m.s.evalWindow.scales.shown.box(box)) b->pending.reset();
    });
    for (const EvalBox& b : kEvalBoxes) {
        const std::string name = b.name;
        f.on(name + "_CHANGE", [w, &b] { EDIT_SCALE_CHANGE(*w, b); });
        f.on(name + "_SETFOCUS", [w, &b] { focusCheck(*w, b.name); });
    }
    for (const EvalList& l : kEvalLists) {
        const std::string name = l.name;
        f.on(name + "_CHANGE", [w, &l] { COMBO_DIVISIONS_CHANGE(*w, l); });
        f.on(name + "_SETFOCUS", [w] { focusCheck(*w, nullptr); });
    }
    f.on("EDIT35_SETFOCUS", [w] { focusCheck(*w, "EDIT35"); });
    f.on("EDIT35_CHANGE", [w] { EDIT35_CHANGE(*w); });
    f.on("LIST3_CLICK", [w] { focusCheck(*w, nullptr); });
    f.on("FORM3_CLICK", [w] { FORM3_CLICK(*w); });
    f.on("BUTTON21_ON", [w] { BUTTON21_ON(*w); });
    f.on("BUTTON22_ON", [w] { BUTTON22_ON(*w); });
    f.on("BUTTON23_ON", [w] { BUTTON23_ON(*w); });
    f.on("BUTTON24_ON", [w] { BUTTON24_ON(*w); });
    f.on("BUTTON25_ON", [w] { BUTTON25_ON(*w); });
    f.on("BUTTON27_ON", [w] { BUTTON27_ON(*w); });
    f.on("CHECK3_ON", [w] { CHECK3_ON(*w); });
    f.on("FORM3_START", [w] { FORM3_START(*w); });
    f.on("FORM3_QUERYCLOSE", [&m, w](platform::Event& e) { m.nav().queryClose(ResultWindow::Evaluation, m, *w, e); });
    f.on("FORM3_MOUSEMOVE", [&m](platform::Event& e) { FORM3_MOUSEMOVE(m, e.x, e.y); });
    installFocusRedirects(f);
    f.on("BUTTON44_ON", [&m] { m.nav().open(Window::EvaluationHelp, m); });
    // The accuracy windows open over this window after its own scale check
    // (only the interval boxes re-shown) and before its tidy-up.
    f.on("BUTTON72_ON", [&m, w] { m.nav().open(Window::RegressionAccuracy, m, w); });
    f.on("BUTTON36_ON", [&m, w] { m.nav().open(Window::RelationAccuracy, m, w); });
    // COPY of its three plots: the check never ends the command.
    for (int row = 4; row <= 6; ++row)
        present::copy::installCopyButton(
            f, m.s, row,
            [w] {
                FORM3_SCALE_CHECK(*w, EvalClosing::AllSix);
                return true;
            },
            [w] { return &w->canvas(); });
}

}  // namespace windows::evaluation
