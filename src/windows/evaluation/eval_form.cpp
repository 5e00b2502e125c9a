// The evaluation window itself: its construction, the scale check its
// handlers share, the tidy-up and the store of its settings.
#include "windows/evaluation/eval_form.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <set>
#include <span>
#include <utility>
#include <cmath>
#include <vector>

#include "platform/commit.h"
#include "present/hover.h"
#include "present/main_window.h"
#include "present/window_chrome.h"
#include "windows/evaluation/boot.h"
#include "windows/evaluation/eval_handlers.h"
#include "core/numeric/numeric.h"
#include "present/scale_bounds.h"
#include "present/scale_rules.h"
#include "platform/dialogs.h"
#include "present/program_error.h"

namespace windows::evaluation {

using present::MainWindow;
using present::ResultWindow;
using present::kBadDataTitle;
using present::kOutOfRangeText;
using records::Session;

namespace {

constexpr QSize kOuterSize{1024, 768};

constexpr bool isInterval(const EvalBox& b) { return b.kind == EvalBoxKind::Interval; }

constexpr bool isResidual(const EvalBox& b) { return b.guide == EvalGuide::ResidX || b.guide == EvalGuide::ResidY; }

// The bounds of a box: from the scale of the pairs its plot is drawn with
// next (all pairs, kept aside at the rejection, in the reduced view), in the
// decimals in use.
present::scale::Reference boxBounds(const Session& s, const EvalBox& b)
{
    const records::WindowScales& next = s.evalWindow.scales.drawnNext();
    records::PlotScale plot = isResidual(b) ? next.residual : next.difference;
    plot.decimals = s.data.DECIMAL_PLACES;
    return present::scale::boundsOf(plot, placeOf(b));
}

// The window's row of the scale check: its boxes in table order, each tagged
// with its place in kEvalBoxes. A box is refused at most once and gets its
// last accepted text back; the check goes on.
constexpr auto kEvalRows = [] {
    std::array<present::scale::BoxRow, kEvalBoxes.size()> rows{};
    for (size_t i = 0; i < kEvalBoxes.size(); ++i)
        rows[i] = {kEvalBoxes[i].name,
                   isInterval(kEvalBoxes[i]) ? present::scale::BoxKind::Interval : present::scale::BoxKind::Minimum,
                   int(i)};
    return rows;
}();
constexpr present::scale::CheckRow kEvalRow{kEvalRows, present::scale::MinimumTest::Both, true};

const present::scale::BoxRow& rowOf(const EvalBox& b) { return kEvalRows[size_t(&b - kEvalBoxes.data())]; }

// Which boxes a check judges: those whose texts wait as the user left them
// (a taker's), or the box given (an Enter's own).
enum class Judged { Pending, Row };

class EvalCheck : public present::scale::CheckWindow {
public:
    explicit EvalCheck(EvalForm& f, Judged judged = Judged::Row, std::string_view entered = {})
        : f_(f), judged_(judged), entered_(entered)
    {
    }
    bool leaves(const present::scale::BoxRow& b) override
    {
        return judged_ == Judged::Pending &&
               (!scaleOf(f_.m.s, kEvalBoxes[size_t(b.tag)]).pending || b.box == entered_);
    }
    std::optional<present::scale::Reference> reference(const present::scale::BoxRow& b) override
    {
        return boxBounds(f_.m.s, kEvalBoxes[size_t(b.tag)]);
    }
    // The box back to its plot's scale as last accepted.
    present::scale::AfterRefusal refuse(const present::scale::BoxRow& b) override
    {
        platform::msgBox(&f_, kOutOfRangeText, kBadDataTitle, platform::Buttons::OK, platform::Icon::Information);
        f_.control(b.box).setText(scaleOf(f_.m.s, kEvalBoxes[size_t(b.tag)]).text);
        refused = true;
        refusedBoxes.insert(b.tag);
        return present::scale::AfterRefusal::GoOn;
    }
    bool refused = false;
    std::set<int> refusedBoxes;  // by their tags

    // A text the user put in a box is to be one number.
    bool judgesNumber(const present::scale::BoxRow& b, const std::string& text) override
    {
        return numeric::trim(text) != scaleOf(f_.m.s, kEvalBoxes[size_t(b.tag)]).text;
    }
    // The check's closing rewrite shows every box in the mask of the decimals.
    std::string shown(const present::scale::BoxRow&, const std::string& text) override
    {
        return present::scale::shownText(text, f_.m.s.data.DECIMAL_PLACES);
    }

protected:
    EvalForm& f_;
    Judged judged_;
    std::string_view entered_;  // the box an Enter judges itself after the taker
};

// The whole check: an interval too small for its axis gives way to the
// least that holds the pairs of its plot, told once the check has shown
// every box; one the bounds would refuse is told and refused instead, so
// that nothing the check writes is refused after it.
class EvalBoxesCheck final : public EvalCheck {
public:
    using EvalCheck::EvalCheck;
    void accepted(const present::scale::BoxRow& row, const std::string& t) override
    {
        if (refusedBoxes.count(row.tag)) return;
        const EvalBox& b = kEvalBoxes[size_t(row.tag)];
        // A minimum whose Enter comes next is judged after: the axis is
        // drawn from the one in force.
        bool minimumEntered = false;
        for (const EvalBox& min : kEvalBoxes)
            if (min.guide == b.guide && !isInterval(min)) minimumEntered = entered_ == min.name;
        const std::optional<SmallInterval> small =
            tooSmallInterval(f_, b, numeric::readValue(t, numeric::Overflow::SignedInfinity),
                             judged_ == Judged::Pending && !minimumEntered);
        if (!small) return;
        if (!small->passes) {
            oweTooSmall(f_);
            tellTooSmall(f_);
            refuse(row);
            return;
        }
        f_.setText(b.name, small->text);
        replaced.insert(row.tag);
    }
    std::set<int> replaced;  // by their tags
};

}  // namespace

const records::PlotScale& plotOf(const Session& s, const EvalBox& b)
{
    return isResidual(b) ? s.evalWindow.scales.shown.residual : s.evalWindow.scales.shown.difference;
}

records::PlotScale& plotOf(Session& s, const EvalBox& b)
{
    return const_cast<records::PlotScale&>(plotOf(static_cast<const Session&>(s), b));
}

records::ScaleBox placeOf(const EvalBox& b)
{
    if (b.guide == EvalGuide::DiffY || b.guide == EvalGuide::ResidY) return records::ScaleBox::YInterval;
    return isInterval(b) ? records::ScaleBox::XInterval : records::ScaleBox::XMin;
}

records::PlotScale::Box& scaleOf(Session& s, const EvalBox& b) { return plotOf(s, b)[placeOf(b)]; }

void acceptBox(Session& s, const EvalBox& b, const std::string& text, present::scale::Whose whose)
{
    records::PlotScale::Box& box = scaleOf(s, b);
    present::scale::acceptBoxText(box, text, whose);
}

void putInPlace(EvalForm& f, const EvalBox& b, const std::string& text)
{
    Session& s = f.m.s;
    f.setText(b.name, text);
    acceptBox(s, b, text, present::scale::Whose::Program);
    if (std::optional<records::WindowScales>& all = s.evalWindow.scales.allPairs)
        present::scale::acceptBoxText((isResidual(b) ? all->residual : all->difference)[placeOf(b)], text,
                                      present::scale::Whose::Program);
}

void oweTooSmall(EvalForm& f) { f.tooSmall.owe(); }

void tellTooSmall(EvalForm& f) { f.tooSmall.tellOwed(f); }

std::optional<SmallInterval> tooSmallInterval(EvalForm& f, const EvalBox& b, double value, bool taking,
                                              stats::Reach reach)
{
    if (!isInterval(b) || !std::isfinite(value)) return std::nullopt;
    Session& s = f.m.s;
    const int d = s.data.DECIMAL_PLACES;
    // The plot as it is drawn next: the pairs of its scale, the divisions
    // its list shows, the minimum in force.
    const records::WindowScales& next = s.evalWindow.scales.drawnNext();
    const records::PlotScale& plot = isResidual(b) ? next.residual : next.difference;
    double minimum = 0;
    if (placeOf(b) == records::ScaleBox::XInterval)
        for (const EvalBox& min : kEvalBoxes)
            if (min.guide == b.guide && !isInterval(min)) {
                const records::PlotScale::Box& inForce = scaleOf(s, min);
                const std::string shown = inForce.pending && !taking ? inForce.text : f.text(min.name);
                minimum = present::scale::minimumInForce(shown, inForce.text, boxBounds(s, min), d);
            }
    const stats::IntervalLimit kept = present::scale::windowInterval(
        plot, placeOf(b), value, d, present::scale::selectedDivisions(f.control(listOf(b).name)), minimum, reach);
    if (!kept.tooSmall) return std::nullopt;
    const auto t = numeric::formatX(kept.interval, d);
    if (!t) return std::nullopt;
    SmallInterval out{numeric::trim(*t), false};
    out.passes = checkPasses(s, b, out.text);
    return out;
}

bool checkPasses(const Session& s, const EvalBox& b, const std::string& text)
{
    return !numeric::notOneNumber(text) && present::scale::textPasses(text, rowOf(b).kind, boxBounds(s, b));
}

EvalForm::EvalForm(MainWindow& main) : platform::FormWindow(&main), m(main)
{
    setupForm(ui);
    setFrameBoxes(FrameBoxes::MinimiseAndClose);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - kOuterSize.width()) / 2,
             area.y() + (area.height() - kOuterSize.height()) / 2);
    }
    setTopMost(true);
    installEvalHandlers(*this);
}

EvalForm::~EvalForm() = default;

platform::SurfaceCanvas& EvalForm::canvas()
{
    if (!canvas_ || &canvas_->surface() != &surface()) canvas_ = std::make_unique<platform::SurfaceCanvas>(surface());
    return *canvas_;
}

EvalForm* openEvalForm(MainWindow& m) { return dynamic_cast<EvalForm*>(m.s.windows.FORM3_OBJECT.data()); }

// ---------------------------------------------------------------- check

std::string judgeEvalBox(EvalForm& f, const EvalBox& b, std::string t, bool* refused)
{
    EvalCheck window(f);
    // The evaluation window's refusals never end the check.
    std::string out = present::scale::judgeBox(f, kEvalRow, rowOf(b), window, std::move(t)).value_or(f.text(b.name));
    if (refused) *refused = window.refused;
    return out;
}

std::optional<std::string> halfInterval(int d)
{
    if (auto t = numeric::formatX(0.5, d)) return numeric::trim(*t);
    return std::nullopt;
}

namespace {

// The value in force of `b` shown in the mask of the decimals in use: the
// same number, whoever's it is, never judged again.
void showInDecimals(EvalForm& f, const EvalBox& b)
{
    Session& s = f.m.s;
    records::PlotScale::Box& box = scaleOf(s, b);
    const auto t = present::scale::reformatted(box.text, s.data.DECIMAL_PLACES, isInterval(b),
                                               present::scale::ZeroInterval::Avoided);
    if (!t) return;
    box.text = *t;
    f.setText(b.name, *t);
}

}  // namespace

void reformatEvalBoxes(EvalForm& f, EvalClosing closing)
{
    for (const EvalBox& b : kEvalBoxes)
        if ((closing == EvalClosing::AllSix || isInterval(b)) && !scaleOf(f.m.s, b).pending) showInDecimals(f, b);
}

void takeTextsLeft(EvalForm& f, const std::string& entered, TooSmallTold told)
{
    Session& s = f.m.s;
    // The Enter's own text waits for its own judgement: nothing the taker
    // writes or draws lands over it.
    if (records::PlotScale::Box* e = s.evalWindow.scales.shown.box(entered)) e->pending = f.text(entered);
    std::vector<const EvalBox*> left;
    for (const EvalBox& b : kEvalBoxes)
        if (scaleOf(s, b).pending && b.name != entered) left.push_back(&b);
    if (left.empty()) return;
    EvalBoxesCheck window(f, Judged::Pending, entered);
    present::scale::checkBoxes(f, kEvalRow, window);
    // What passed is in force, in the mask of the decimals in use, as the
    // store below writes it: the user's text his, what replaced it the
    // program's. A refused box has its value in force back already.
    bool passed = false;
    for (const EvalBox* b : left) {
        scaleOf(s, *b).pending.reset();
        const int tag = rowOf(*b).tag;
        if (window.refusedBoxes.count(tag)) {
            showInDecimals(f, *b);
            continue;
        }
        passed = true;
        if (window.replaced.count(tag)) {
            putInPlace(f, *b, f.text(b->name));
            oweTooSmall(f);
            continue;
        }
        const present::scale::RewriteRow row{b->name, isInterval(*b)};
        present::scale::rewriteBoxes(f, std::span(&row, 1), s.data.DECIMAL_PLACES,
                                     present::scale::ZeroInterval::Avoided);
        const std::string text = numeric::trim(f.text(b->name));
        if (checkPasses(s, *b, text)) acceptBox(s, *b, text, present::scale::Whose::User);
        else f.setText(b->name, scaleOf(s, *b).text);
    }
    if (told == TooSmallTold::Now) tellTooSmall(f);
    // A change to save, as its Enter would count it.
    if (passed) s.app.CHANGE_COUNT += 1;
    // In force at once, as its Enter would put it: stored, so that a redraw
    // of the command (the accuracy switch's, which draws from the side file)
    // draws it, and drawn before the command goes on, so that what it
    // copies, prints or leaves on screen shows it. An Enter draws it with
    // its own value. The kept pairs' view, which every drawing ends, stands
    // for a text taken as the user typed it: its pages draw the kept pairs
    // on the boxes as he set them. The focus stays where the user put it.
    const bool draws = entered.empty() && (!window.replaced.empty() || (passed && !s.evalWindow.scales.allPairs));
    if (KIOKU_3(f) && draws) runBoot(f, BootMode::RedrawOnly);
}

void FORM3_SCALE_CHECK(EvalForm& f, EvalClosing closing) { reformatEvalBoxes(f, closing); }

void boxKeyed(EvalForm& f, const EvalBox& b) { scaleOf(f.m.s, b).keyed(f.text(b.name)); }

// ---------------------------------------------------------------- tidy, store

void FOC_3(MainWindow& m)
{
    EvalForm* f = openEvalForm(m);
    if (!f) return;
    for (const char* name : {"EDIT28", "EDIT29", "EDIT30", "EDIT31", "EDIT32", "EDIT33", "EDIT35", "EDIT45"})
        f->control(name).clearSelection();
    platform::Control& list = f->control("LIST3");
    if (list.count() > 0) list.setIndex(-1);
    f->setInputMethod(false);
    f->takeFocus();
}

bool KIOKU_3(EvalForm& f) { return f.m.nav().storeSettings(ResultWindow::Evaluation, f.m, f); }

bool evalHelpScaleCheck(MainWindow& m)
{
    if (EvalForm* f = openEvalForm(m)) FORM3_SCALE_CHECK(*f, EvalClosing::Intervals);
    return true;
}

}  // namespace windows::evaluation
