#include "params/scale_check.h"

#include <QObject>
#include <QWidget>

#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "mainform/main_form.h"
#include "numeric/numeric.h"
#include "platform/dialogs.h"

namespace korvel {
namespace scale {

double valueOf(std::string_view text)
{
    try {
        return num::val(text);
    } catch (const num::OverflowError&) {
        const std::string t = num::trimLeft(text);
        return t.starts_with('-') ? -std::numeric_limits<double>::infinity()
                                  : std::numeric_limits<double>::infinity();
    }
}

bool accuracyOn(std::string_view switchText) { return valueOf(switchText) > 0; }

Reference referenceOf(std::string_view maxText)
{
    if (num::isBlank(maxText)) return {};
    const double m = valueOf(maxText);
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
    const double v = valueOf(text);
    const bool upper = side != Side::Lower;
    const bool lower = side != Side::Upper;
    if (std::isinf(v)) return v > 0 ? upper : lower;
    if (!ref.bounded) return false;
    return (upper && v >= ref.bound) || (lower && v <= -ref.bound);
}

bool zeroRefused(std::string_view boxText)
{
    return !num::isBlank(boxText) && valueOf(boxText) == 0;
}

std::optional<std::string> absoluteText(std::string_view text)
{
    const double v = valueOf(text);
    if (!(v < 0) || std::isinf(v)) return std::nullopt;
    return num::numberText(std::fabs(v));
}

bool intervalTooSmall(double value, int d) { return num::roundR(value, d) < num::sng(0.003); }

std::optional<std::string> reformatted(std::string_view boxText, int d, bool interval, ZeroInterval zero)
{
    double v = valueOf(boxText);
    if (!std::isfinite(v)) return std::nullopt;
    if (interval && v == 0) v = 0.5;
    auto t = num::formatX(v, d);
    if (!t) return std::nullopt;
    if (interval && zero == ZeroInterval::Avoided && valueOf(*t) == 0)
        t = num::formatX(intervalTooSmall(v, d) ? 0.5 : num::roundR(v, d), d);
    return num::trim(*t);
}

double unitOf(int d)
{
    static constexpr double units[] = {1, 0.1, 0.01, 0.001, 0.0001};
    return d >= 0 && d <= 4 ? units[d] : 1;
}

}  // namespace scale

namespace {

struct Guard {
    int depth = 0;
    int messages = 0;
    std::set<std::string> quietFocus;
};

std::map<const MainForm*, Guard>& guards()
{
    static std::map<const MainForm*, Guard> g;
    return g;
}

Guard& guardOf(MainForm& m)
{
    auto [it, fresh] = guards().try_emplace(&m);
    if (fresh) QObject::connect(&m, &QObject::destroyed, [p = &m] { guards().erase(p); });
    return it->second;
}

// One axis of the check.
struct Axis {
    const char* minBox;
    const char* stepBox;
    const char* maxBox;
    std::string MainGraphSettings::*lastMin;
    // The X minimum is judged twice as it was read (test 2 reuses the copy of
    // test 1); a refused Y minimum is judged again as restored.
    bool renewMinAfterRefusal;
};

constexpr Axis kAxes[] = {
    {"EDIT8", "EDIT7", "EDIT10", &MainGraphSettings::LAST_X_MIN_TEXT, false},
    {"EDIT13", "EDIT12", "EDIT15", &MainGraphSettings::LAST_Y_MIN_TEXT, true},
};

void testAxis(MainForm& m, const Axis& a)
{
    using scale::Side;
    std::string minCopy = num::trim(m.text(a.minBox));
    if (scale::rangeRefused(minCopy, scale::referenceOf(m.text(a.maxBox)), Side::Upper)) {
        refuse(m, a.minBox);
        if (a.renewMinAfterRefusal) minCopy = num::trim(m.s.mainGraph.*a.lastMin);
    }
    if (scale::rangeRefused(minCopy, scale::referenceOf(m.text(a.maxBox)), Side::Lower)) refuse(m, a.minBox);

    std::string step = num::trim(m.text(a.stepBox));
    if (auto abs = scale::absoluteText(step)) {
        step = *abs;
        m.setText(a.stepBox, step);
    }
    if (scale::rangeRefused(step, scale::referenceOf(m.text(a.maxBox)), Side::Both)) refuse(m, a.stepBox);
    if (scale::zeroRefused(m.text(a.stepBox))) refuse(m, a.stepBox);
}

void reformatBoxes(MainForm& m)
{
    const int d = m.s.data.DECIMAL_PLACES;
    for (auto [box, interval] : {std::pair{"EDIT7", true}, {"EDIT8", false}, {"EDIT13", false}, {"EDIT12", true}})
        if (auto t = scale::reformatted(m.text(box), d, interval)) m.setText(box, *t);
}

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

void resetCheckGuard(MainForm& m) { guardOf(m) = Guard{}; }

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
    Guard& g = guardOf(m);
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

void mainScaleCheck(MainForm& m, const CheckOptions& options)
{
    Guard& g = guardOf(m);
    if (g.depth > 0) return;  // a check already running on this window judges these boxes
    if (options.guard == ComboGuard::SkipAll && divisionsBlank(m)) return;
    ++g.depth;
    struct Leave {
        Guard& g;
        ~Leave() { --g.depth; }
    } leave{g};
    if (options.tests)
        for (const Axis& a : kAxes) testAxis(m, a);
    if (!options.reformat) return;
    if (options.guard == ComboGuard::SkipReformat && divisionsBlank(m)) return;
    reformatBoxes(m);
}

void MAIN_SCALE_CHECK(MainForm& m, ScaleCheck mode)
{
    switch (mode) {
    case ScaleCheck::Always:
        mainScaleCheck(m, {ComboGuard::None});
        break;
    case ScaleCheck::SkipRewriteIfNoDivision:
        mainScaleCheck(m, {ComboGuard::SkipReformat});
        break;
    case ScaleCheck::SkipIfNoDivision:
        mainScaleCheck(m, {ComboGuard::SkipAll});
        break;
    case ScaleCheck::SkipRewriteIfNoDivisionFocusMain:
        mainScaleCheck(m, {ComboGuard::SkipReformat});
        m.takeFocus();
        break;
    }
}

}  // namespace korvel
