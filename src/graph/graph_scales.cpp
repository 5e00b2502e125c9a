// The graph window's scale boxes: the one check, the Enter commit, the
// division lists and the update buttons.
#include <cmath>
#include <stdexcept>

#include "platform/commit.h"
#include "mainform/main_form.h"
#include "mainform/window_helpers.h"
#include "params/scale_check.h"
#include "params/settings_writers.h"
#include "params/main_params.h"
#include "calc/keisan.h"
#include "calc/monitor.h"
#include "help/help_window.h"
#include "help/hover.h"
#include "filecmd/file_commands.h"
#include "graph/graph_open.h"
#include "graph/graph_redraw.h"
#include "graph/graph_steps.h"
#include "graph/graph_window.h"
#include "numeric/numeric.h"
#include "params/main_params.h"
#include "params/scale_check.h"
#include "platform/dialogs.h"

namespace korvel {
namespace {

// ---- the scale boxes and their guides ----

enum class Guide { X, Y, Residual };

double guideValue(GraphForm& g, Guide guide)
{
    switch (guide) {
    case Guide::X: return g.m.s.graphWindow.DIFF_X_MAX_GUIDE;
    case Guide::Y: return g.m.s.graphWindow.DIFF_Y_MAX_GUIDE;
    case Guide::Residual: return std::fabs(scale::valueOf(g.text("EDIT21")));
    }
    return 0;
}

struct ScaleBox {
    const char* box;
    Guide guide;
    bool interval;
};

// In the order the check tests them.
const ScaleBox kScaleBoxes[] = {
    {"EDIT20", Guide::X, false},
    {"EDIT18", Guide::X, true},
    {"EDIT19", Guide::Y, true},
    {"EDIT22", Guide::Residual, true},
};

// In the order a pass rewrites them.
const char* const kRewriteOrder[] = {"EDIT18", "EDIT19", "EDIT20", "EDIT22"};

const ScaleBox& scaleBox(const std::string& name)
{
    for (const ScaleBox& b : kScaleBoxes)
        if (name == b.box) return b;
    throw std::invalid_argument("no scale box " + name);
}

// An interval's sign step: a negative value shows as its absolute value at once.
std::string signStep(GraphForm& g, const ScaleBox& b, std::string text)
{
    if (!b.interval) return text;
    if (auto a = scale::absoluteText(text)) {
        text = *a;
        g.setText(b.box, text);
    }
    return text;
}

// The range test (strictly inside +/- 5 guides) and, for intervals, the
// zero test. An X guide of 0 bounds nothing (every pair mean 0 would
// otherwise refuse every value and lock the user in the window); a Y or
// residual guide of 0 refuses everything in the standard form and skips the
// box in the exempt form.
bool valueRefused(GraphForm& g, const ScaleBox& b, const std::string& text, CheckForm form)
{
    const double guide = guideValue(g, b.guide);
    if (guide == 0 && b.guide != Guide::X && form == CheckForm::Exempt) return false;
    const scale::Reference ref =
        guide == 0 && b.guide == Guide::X ? scale::Reference{} : scale::Reference{true, 5 * std::fabs(guide)};
    if (scale::rangeRefused(text, ref, scale::Side::Both)) return true;
    return b.interval && scale::valueOf(text) == 0;
}

void emptyEntries(Session& s, EmptiedEntries which)
{
    if (which == EmptiedEntries::None) return;
    using E = files::VscEntry;
    const E::Id first = which == EmptiedEntries::Difference ? E::EVAL_DIFF_X_MIN : E::EVAL_RESID_X_MIN;
    for (int k = 0; k < 5; ++k) s.settings.SETTINGS[first + k].clear();
}

// Every refusal of the window: the message, the redraw that sets the boxes
// anew, the tidy-up, one change more.
void refuseScale(GraphForm& g)
{
    MainForm& m = g.m;
    plat::msgBox(&g, kOutOfRangeText, kBadDataTitle, plat::Buttons::OK, plat::Icon::Information);
    GAMEN_2(g);
    FOC_2(g);
    m.s.app.CHANGE_COUNT += 1;
}

void rewriteBox(GraphForm& g, const char* box)
{
    if (auto t = scale::reformatted(g.text(box), g.m.s.data.DECIMAL_PLACES, false)) g.setText(box, *t);
}

}  // namespace

// ---------------------------------------------------------------- the check

bool FORM2_SCALE_CHECK(GraphForm& g, const GraphCheck& options)
{
    if (options.deselectLimit) g.control("EDIT56").clearSelection();
    for (const ScaleBox& b : kScaleBoxes) {
        const std::string text = signStep(g, b, g.text(b.box));
        if (valueRefused(g, b, text, options.form)) {
            refuseScale(g);
            return false;
        }
    }
    if (!options.closing) return true;
    for (const char* box : kRewriteOrder) rewriteBox(g, box);
    emptyEntries(g.m.s, options.emptied);
    return true;
}

// ---------------------------------------------------------------- commits

void SCALE_BOX_CHANGE(GraphForm& g, const std::string& name)
{
    Session& s = g.m.s;
    const ScaleBox& b = scaleBox(name);
    const auto committed = splitCommit(g.text(b.box));
    if (!committed) return;
    std::string text = *committed;
    g.setText(b.box, text);
    text = signStep(g, b, text);
    if (valueRefused(g, b, text, CheckForm::Standard)) {
        refuseScale(g);
        return;
    }
    const int d = s.data.DECIMAL_PLACES;
    double a = num::roundR(scale::valueOf(text), d);
    if (b.interval && scale::intervalTooSmall(scale::valueOf(text), d)) {
        plat::msgBox(&g, kTooSmallText, kBadDataTitle, plat::Buttons::OK, plat::Icon::Information);
        a = 0.5;
    }
    g.setText(b.box, displayForm(a, d));
    for (const char* other : kRewriteOrder)
        if (name != other) rewriteBox(g, other);
    emptyEntries(s, b.box == std::string("EDIT22") ? EmptiedEntries::Residual : EmptiedEntries::Difference);
    storeAndRedraw(g);
    s.app.CHANGE_COUNT += 1;
}

// ---------------------------------------------------------------- lists and buttons

void COMBO_CHANGE(GraphForm& g, const std::string& combo)
{
    const EmptiedEntries emptied = combo == "COMBO4" ? EmptiedEntries::Residual : EmptiedEntries::Difference;
    if (!FORM2_SCALE_CHECK(g, {CheckForm::Standard, false, true, emptied})) return;
    storeAndRedraw(g);
    g.m.s.app.CHANGE_COUNT += 1;
}

namespace {

void updateButton(GraphForm& g, EmptiedEntries emptied)
{
    Session& s = g.m.s;
    if (!FORM2_SCALE_CHECK(g, {CheckForm::Standard, false, true, emptied})) return;
    s.app.CHANGE_COUNT += 1;
    BusyPointer busy(g);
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
    if (!FORM2_SCALE_CHECK(g, {CheckForm::Exempt, false, true, EmptiedEntries::Difference})) return;
    s.app.CHANGE_COUNT += 1;
    {
        BusyPointer busy(g);
        s.mainGraph.GRAPH_UPDATE_COUNT += 1;
        storeAndRedraw(g);
    }
    if (!loaded(g)) return;
    FORM2_PRECISION_LEGEND(g);
    g.control("BUTTON43").setEnabled(false);
}

}  // namespace korvel
