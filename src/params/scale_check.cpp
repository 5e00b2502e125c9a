#include "params/scale_check.h"

#include <QObject>
#include <QWidget>

#include <cmath>
#include <limits>

#include "mainform/main_form.h"
#include "numeric/numeric.h"
#include "platform/dialogs.h"

namespace korvel {
namespace scale {

bool accuracyOn(std::string_view switchText) { return num::readValue(switchText, num::Overflow::SignedInfinity) > 0; }

Reference referenceOf(std::string_view maxText)
{
    if (num::isBlank(maxText)) return {};
    const double m = num::readValue(maxText, num::Overflow::SignedInfinity);
    if (m == 0) return {};
    return {true, 5 * std::fabs(m)};
}

Reference referenceOf(double maxValue)
{
    if (maxValue == 0 || std::isnan(maxValue)) return {};
    return {true, 5 * std::fabs(maxValue)};
}

bool rangeRefused(std::string_view text, const Reference& ref, Side side)
{
    const double v = num::readValue(text, num::Overflow::SignedInfinity);
    const bool upper = side != Side::Lower;
    const bool lower = side != Side::Upper;
    if (std::isinf(v)) return v > 0 ? upper : lower;
    if (!ref.bounded) return false;
    return (upper && v >= ref.bound) || (lower && v <= -ref.bound);
}

bool zeroRefused(std::string_view boxText)
{
    return !num::isBlank(boxText) && num::readValue(boxText, num::Overflow::SignedInfinity) == 0;
}

std::optional<std::string> absoluteText(std::string_view text)
{
    const double v = num::readValue(text, num::Overflow::SignedInfinity);
    if (!(v < 0) || std::isinf(v)) return std::nullopt;
    return num::numberText(std::fabs(v));
}

bool intervalTooSmall(double value, int d) { return num::roundR(value, d) < num::sng(0.003); }

std::optional<std::string> reformatted(std::string_view boxText, int d, bool interval, ZeroInterval zero)
{
    double v = num::readValue(boxText, num::Overflow::SignedInfinity);
    if (!std::isfinite(v)) return std::nullopt;
    if (interval && v == 0) v = 0.5;
    auto t = num::formatX(v, d);
    if (!t) return std::nullopt;
    if (interval && zero == ZeroInterval::Avoided && num::readValue(*t, num::Overflow::SignedInfinity) == 0)
        t = num::formatX(intervalTooSmall(v, d) ? 0.5 : num::roundR(v, d), d);
    return num::trim(*t);
}

double unitOf(int d)
{
    static constexpr double units[] = {1, 0.1, 0.01, 0.001, 0.0001};
    return d >= 0 && d <= 4 ? units[d] : 1;
}

bool textPasses(std::string_view text, BoxKind kind, const std::optional<Reference>& ref)
{
    if (!ref) return true;
    std::string judged(text);
    const bool interval = kind == BoxKind::Interval;
    if (interval)
        if (auto a = absoluteText(judged)) judged = *a;
    if (rangeRefused(judged, *ref, Side::Both)) return false;
    return !(interval && num::readValue(judged, num::Overflow::SignedInfinity) == 0);
}

std::optional<double> storedValue(std::string_view text, int d)
{
    if (num::isBlank(text)) return std::nullopt;
    const double v = num::readValue(text, num::Overflow::SignedInfinity);
    if (!std::isfinite(v)) return std::nullopt;
    const auto shown = num::formatX(v, d);
    if (shown && shown->find('%') != std::string::npos) return std::nullopt;
    return v;
}

std::optional<std::string> judgeBox(plat::FormWindow& w, const CheckRow& row, const BoxRow& b, CheckWindow& window,
                                    std::string text)
{
    const bool interval = b.kind == BoxKind::Interval;
    if (interval)
        if (auto a = absoluteText(text)) {
            text = *a;
            w.control(b.box).setText(text);
        }
    // One test; a refusal that goes on judges the box again as restored.
    bool refusedOnce = false;
    const auto judge = [&](bool refused) {
        if (!refused || (refusedOnce && row.oneRefusalPerBox)) return true;
        if (window.refuse(b) == AfterRefusal::Stop) return false;
        refusedOnce = true;
        if (b.judgeRestored) text = w.control(b.box).text();
        return true;
    };
    std::optional<Reference> ref = window.reference(b);
    if (ref) {
        if (!interval && row.minimum == MinimumTest::UpperThenLower) {
            if (!judge(rangeRefused(text, *ref, Side::Upper))) return std::nullopt;
            // The refusal may have put another maximum back.
            ref = window.reference(b);
            if (ref && !judge(rangeRefused(text, *ref, Side::Lower))) return std::nullopt;
        } else if (!judge(rangeRefused(text, *ref, Side::Both))) {
            return std::nullopt;
        }
        if (interval && ref) {
            const bool zero = row.zero == ZeroTest::NonBlank ? zeroRefused(text) : num::readValue(text, num::Overflow::SignedInfinity) == 0;
            if (!judge(zero)) return std::nullopt;
        }
    }
    window.accepted(b, text);
    return text;
}

bool checkBoxes(plat::FormWindow& w, const CheckRow& row, CheckWindow& window)
{
    for (const BoxRow& b : row.boxes)
        if (!judgeBox(w, row, b, window, w.control(b.box).text())) return false;
    return true;
}

void rewriteBoxes(plat::FormWindow& w, std::span<const RewriteRow> boxes, int d, ZeroInterval zero)
{
    for (const RewriteRow& r : boxes) {
        plat::Control& c = w.control(r.box);
        if (auto t = reformatted(c.text(), d, r.zeroToHalf, zero)) c.setText(*t);
    }
}

}  // namespace scale

namespace {

ScaleCheckState& guardOf(MainForm& m) { return m.scaleCheck; }

// The main window's boxes in test order: per axis the minimum, then the
// interval. The X minimum is judged twice as it was read (the lower test
// reuses the text of the upper one); a refused Y minimum is judged again as
// restored.
constexpr scale::BoxRow kMainBoxes[] = {
    {"EDIT8", scale::BoxKind::Minimum, 0, false},
    {"EDIT7", scale::BoxKind::Interval, 0},
    {"EDIT13", scale::BoxKind::Minimum, 1},
    {"EDIT12", scale::BoxKind::Interval, 1},
};
constexpr const char* kMaxBoxes[] = {"EDIT10", "EDIT15"};  // by tag

constexpr scale::CheckRow kMainRow{kMainBoxes, scale::MinimumTest::UpperThenLower, scale::ZeroTest::NonBlank};

constexpr scale::RewriteRow kMainRewrite[] = {{"EDIT7", true}, {"EDIT8", false}, {"EDIT13", false}, {"EDIT12", true}};

// A refusal restores the whole scale and the check goes on.
class MainCheck final : public scale::CheckWindow {
public:
    explicit MainCheck(MainForm& m) : m_(m) {}
    std::optional<scale::Reference> reference(const scale::BoxRow& b) override
    {
        return scale::referenceOf(m_.text(kMaxBoxes[b.tag]));
    }
    scale::AfterRefusal refuse(const scale::BoxRow& b) override
    {
        korvel::refuse(m_, b.box);
        return scale::AfterRefusal::GoOn;
    }

private:
    MainForm& m_;
};

}  // namespace

bool divisionsBlank(MainForm& m)
{
    plat::Control& c = m.control("COMBO1");
    const int i = c.index();
    return i < 0 || i >= c.count() || num::isBlank(c.item(i));
}

void showBadData(MainForm& m, const std::string& text)
{
    ++guardOf(m).messages;
    plat::msgBox(&m, text, kBadDataTitle, plat::Buttons::OK, plat::Icon::Information);
}

int refusalCount(MainForm& m) { return guardOf(m).messages; }

void refuse(MainForm& m, const std::string& box)
{
    showBadData(m, kOutOfRangeText);
    const MainGraphSettings& g = m.s.mainGraph;
    // A restore copy that names no item (-1 names none) leaves the choice as it is.
    plat::Control& combo = m.control("COMBO1");
    if (g.LAST_DIVISIONS_INDEX >= -1 && g.LAST_DIVISIONS_INDEX < combo.count()) combo.setIndex(g.LAST_DIVISIONS_INDEX);
    m.setText("EDIT7", num::trim(g.LAST_X_STEP_TEXT));
    m.setText("EDIT12", num::trim(g.LAST_Y_STEP_TEXT));
    m.setText("EDIT10", num::trim(g.LAST_X_MAX_TEXT));
    m.setText("EDIT15", num::trim(g.LAST_Y_MAX_TEXT));
    m.setText("EDIT8", num::trim(g.LAST_X_MIN_TEXT));
    m.setText("EDIT13", num::trim(g.LAST_Y_MIN_TEXT));
    moveFocus(m, box, true);
}

void moveFocus(MainForm& m, const std::string& box, bool quiet)
{
    plat::Control& c = m.control(box);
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
    ScaleCheckState& g = guardOf(m);
    if (g.depth > 0) return;  // a check already running on this window judges these boxes
    if (mode == ScaleCheck::SkipIfNoDivision && divisionsBlank(m)) return;
    {
        ++g.depth;
        struct Leave {
            ScaleCheckState& g;
            ~Leave() { --g.depth; }
        } leave{g};
        if (mode != ScaleCheck::RewriteOnly) {
            MainCheck window(m);
            scale::checkBoxes(m, kMainRow, window);
        }
        const bool rewriteGuarded =
            mode == ScaleCheck::SkipRewriteIfNoDivision || mode == ScaleCheck::SkipRewriteIfNoDivisionFocusMain;
        if (mode != ScaleCheck::TestsOnly && !(rewriteGuarded && divisionsBlank(m)))
            scale::rewriteBoxes(m, kMainRewrite, m.s.data.DECIMAL_PLACES, scale::ZeroInterval::Kept);
    }
    if (mode == ScaleCheck::SkipRewriteIfNoDivisionFocusMain) m.takeFocus();
}

}  // namespace korvel
