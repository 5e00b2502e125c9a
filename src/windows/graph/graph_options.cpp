// The graph window's options: the colour buttons, the precision and
// ellipse check boxes and the precision limit box.
#include <utility>

#include "platform/commit.h"
#include "present/main_window.h"
#include "present/write_failure.h"
#include "core/files/settings_store.h"
#include "windows/graph/graph_redraw.h"
#include "windows/graph/graph_render.h"
#include "windows/graph/graph_steps.h"
#include "platform/busy_pointer.h"
#include "windows/graph/graph_window.h"
#include "core/numeric/numeric.h"
#include "present/plot/bevel.h"
#include "present/plot/graph_frame.h"
#include "present/plot/graph_plots.h"

namespace windows::graph {

using platform::splitCommit;
using present::reportWriteFailure;
using records::GraphWindowSettings;
using records::Session;
namespace {

// ---- the option buttons ----

struct RadioOption {
    const char* radio;
    files::OptionRow file;
    int choice;
    int GraphWindowSettings::*field;
};

const RadioOption kRadioOptions[] = {
    {"RADIO6", files::BACKGROUND_OPTION, 1, &GraphWindowSettings::BACKGROUND_CHOICE},
    {"RADIO7", files::BACKGROUND_OPTION, 2, &GraphWindowSettings::BACKGROUND_CHOICE},
    {"RADIO8", files::BACKGROUND_OPTION, 3, &GraphWindowSettings::BACKGROUND_CHOICE},
    {"RADIO9", files::PLOT_COLOUR_OPTION, 1, &GraphWindowSettings::PLOT_COLOR},
    {"RADIO10", files::PLOT_COLOUR_OPTION, 2, &GraphWindowSettings::PLOT_COLOR},
    {"RADIO11", files::PLOT_COLOUR_OPTION, 3, &GraphWindowSettings::PLOT_COLOR},
};

struct CheckOption {
    const char* check;
    files::OptionRow file;
    int GraphWindowSettings::*field;
};

const CheckOption kPrecisionOption{"CHECK1", files::PRECISION_OPTION, &GraphWindowSettings::PRECISION_MODE};
const CheckOption kEllipseOption{"CHECK18", files::ELLIPSE_OPTION, &GraphWindowSettings::ELLIPSE_SHOW};

// An option's file written; a write that failed is told and ends the
// command, with the control put back by `showInForce` to the choice still in
// force (the field and the file keep it).
template <class ShowInForce>
bool optionWritten(GraphForm& g, const files::OptionRow& file, const std::string& value, ShowInForce showInForce)
{
    const files::WriteResult written = g.m.s.writeOption(file, value);
    if (written) return true;
    showInForce();
    reportWriteFailure(g, written);
    return false;
}

// An option ticked or cleared: the field and its file follow the box.
bool storeCheckOption(GraphForm& g, const CheckOption& o)
{
    Session& s = g.m.s;
    platform::Control& box = g.control(o.check);
    const bool on = box.checked();
    if (!optionWritten(g, o.file, on ? "1" : "0", [&] { box.setChecked(s.graphWindow.*o.field > 0); })) return false;
    s.graphWindow.*o.field = on ? 1 : 0;
    return true;
}

// The buttons of the option's group as the choice in force has them.
void showRadioChoice(GraphForm& g, const RadioOption& o)
{
    for (const RadioOption& other : kRadioOptions)
        if (other.field == o.field) g.control(other.radio).setChecked(g.m.s.graphWindow.*o.field == other.choice);
}

}  // namespace

namespace {

// The limit `w` in force: its verdict strip and sigma's line drawn again.
void putLimitInForce(GraphForm& g, const std::string& w)
{
    Session& s = g.m.s;
    s.graphWindow.PRECISION_LIMIT = w;
    g.setText("EDIT56", w);
    platform::SurfaceCanvas& c = g.canvas();
    if (numeric::isBlank(w)) c.clearArea(90, 136, 345, 150, present::plot::windowColour());
    else present::plot::drawPrecisionVerdict(c, precisionReliable(s, w));
    // Sigma's text follows the limit it is shown beside.
    present::plot::redrawSigmaLine(c, present::plot::kGraphDifference, shownSigma(s), present::plot::windowColour());
    c.flush();
    g.markDirty();
}

}  // namespace

void EDIT56_CHANGE(GraphForm& g)
{
    Session& s = g.m.s;
    s.app.CHANGE_COUNT += 1;
    const auto u = splitCommit(g.text("EDIT56"));
    if (!u) {
        // A key or a paste: the text waits for the window's next command
        // while it reads as another limit than the one in force.
        const std::string text = g.text("EDIT56");
        if (limitText(text) == s.graphWindow.PRECISION_LIMIT) g.limitLeft.reset();
        else g.limitLeft = text;
        return;
    }
    if (*u == "\r\n") return;
    // A text that is not one number leaves the limit in force, and the
    // strip as it is.
    const std::optional<std::string> taken = takenLimit(g, *u);
    if (!taken) {
        FOC_2(g);
        return;
    }
    putLimitInForce(g, *taken);
    g.takeFocus();
}

std::optional<bool> takeLimitLeft(GraphForm& g)
{
    if (!g.limitLeft) return std::nullopt;
    const std::string text = *std::exchange(g.limitLeft, std::nullopt);
    const std::optional<std::string> taken = takenLimit(g, text);
    if (!taken) return false;
    // The focus stays where the user put it.
    putLimitInForce(g, *taken);
    return true;
}

void RADIO_OPTION_ON(GraphForm& g, const std::string& radio)
{
    Session& s = g.m.s;
    for (const RadioOption& o : kRadioOptions) {
        if (radio != o.radio) continue;
        FORM2_SCALE_CHECK(g, {false, false, EmptiedEntries::None});
        if (!optionWritten(g, o.file, std::to_string(o.choice), [&] { showRadioChoice(g, o); })) return;
        s.graphWindow.*o.field = o.choice;
        MONITA_2(g);
        FOC_2(g);
        return;
    }
}

void CHECK1_ON(GraphForm& g)
{
    FORM2_SCALE_CHECK(g, {false, false, EmptiedEntries::None});
    if (!storeCheckOption(g, kPrecisionOption)) return;
    platform::BusyPointer busy(g);
    const bool on = g.m.s.graphWindow.PRECISION_MODE > 0;
    g.control("BUTTON26").setEnabled(on);
    g.control("EDIT56").setVisible(on);
    MONITA_2(g);
    FOC_2(g);
    if (loaded(g)) FORM2_PRECISION_LEGEND(g);
}

void CHECK18_ON(GraphForm& g)
{
    FORM2_SCALE_CHECK(g, {false, false, EmptiedEntries::None});
    if (!storeCheckOption(g, kEllipseOption)) return;
    platform::BusyPointer busy(g);
    MONITA_2(g);
    FOC_2(g);
}

}  // namespace windows::graph
