// The graph window's redraws. This version carries the frame's side of
// every redraw (the window state, the stored choices, the scale boxes, the
// outlier button rule and the precision legend); the plots, the guides, the
// outlier list and the statistics text belong between these steps.
#include "graph/graph_redraw.h"

#include <cmath>

#include "app/main_form.h"
#include "files/fixed_record_file.h"
#include "files/side_files.h"
#include "graph/graph_window.h"
#include "numeric/numeric.h"
#include "params/scale_check.h"

namespace korvel {
namespace {

enum class Redraw { Stored, Recompute };

// Window state both redraws start from.
void beginRedraw(GraphForm& g, Redraw kind)
{
    Session& s = g.m.s;
    g.setTopMost(true);
    s.outliers.GRAPH_OUTLIERS_REMOVED = false;
    g.control("BUTTON43").setEnabled(false);
    if (kind == Redraw::Recompute) g.control("LIST2").clear();
}

// A stored choice as a whole number (rounded half to even); nothing for a
// blank or unreadable text.
std::optional<long long> storedChoice(const std::string& text)
{
    if (num::isBlank(text)) return std::nullopt;
    const double v = scale::valueOf(text);
    if (!std::isfinite(v)) return std::nullopt;
    return num::roundHalfEven(v);
}

// The colour options: an empty file is choice 1; the buttons of a known
// choice are selected (from code, raising no event).
void readColourOptions(GraphForm& g)
{
    Session& s = g.m.s;
    struct Option {
        const char* file;
        int GraphWindowSettings::*field;
        int firstRadio;
    };
    const Option options[] = {{"G_COL", &GraphWindowSettings::BACKGROUND_CHOICE, 6},
                              {"P_COL", &GraphWindowSettings::PLOT_COLOR, 9}};
    for (const Option& o : options) {
        const auto choice = storedChoice(files::OptionFile::read(s.sysFile(o.file), "1"));
        const int c = choice && *choice >= -32768 && *choice <= 32767 ? int(*choice) : 1;
        s.graphWindow.*o.field = c;
        if (c >= 1 && c <= 3) g.control("RADIO" + std::to_string(o.firstRadio + c - 1)).setChecked(true);
    }
}

// A division list set to a stored index; one that names no item leaves it.
void selectStored(plat::Control& combo, const std::string& stored)
{
    const auto i = storedChoice(stored);
    if (i && *i >= 0 && *i < combo.count()) combo.setIndex(int(*i));
}

std::string displayForm(double v, int d)
{
    const auto t = num::formatX(v, d);
    return t ? num::trim(*t) : std::string();
}

// A stored interval counts only when it reads as a number other than 0.
std::optional<double> storedInterval(const std::string& text)
{
    if (num::isBlank(text)) return std::nullopt;
    const double v = scale::valueOf(text);
    if (v == 0 || !std::isfinite(v)) return std::nullopt;
    return v;
}

// A box value that reads as 0 becomes one unit of the decimals shown (1 with
// none, else 0.1).
double boxInterval(GraphForm& g, const char* box, int d)
{
    const double v = scale::valueOf(g.text(box));
    if (v == 0 || !std::isfinite(v)) return d == 0 ? 1.0 : 0.1;
    return v;
}

void storedScaleBoxes(GraphForm& g)
{
    Session& s = g.m.s;
    const int d = s.data.DECIMAL_PLACES;
    const MainGraphSettings& mg = s.mainGraph;
    g.setText("EDIT20", displayForm(mg.SCALE_X[1], d));
    if (mg.AXIS_DIVISIONS != 0)
        g.setText("EDIT18", displayForm((mg.SCALE_X[3] - mg.SCALE_X[1]) / mg.AXIS_DIVISIONS, d));
    const std::pair<const char*, int> intervals[] = {{"EDIT19", 11}, {"EDIT22", 13}};
    for (const auto& [box, entry] : intervals)
        if (const auto v = storedInterval(s.settings.SETTINGS[size_t(entry)])) g.setText(box, displayForm(*v, d));
}

void recomputedScaleBoxes(GraphForm& g, const files::SettingsFields& f)
{
    const int d = g.m.s.data.DECIMAL_PLACES;
    double xMin = 0;
    if (!num::isBlank(f[7])) {
        xMin = scale::valueOf(f[7]);
    } else {
        const double v = scale::valueOf(g.text("EDIT20"));
        xMin = std::isfinite(v) ? num::roundR(v, d) : 0;
    }
    g.setText("EDIT20", displayForm(xMin, d));
    struct Interval {
        const char* box;
        int field;
    };
    for (const Interval& i : {Interval{"EDIT18", 9}, Interval{"EDIT19", 11}, Interval{"EDIT22", 13}}) {
        const auto stored = storedInterval(f[size_t(i.field - 1)]);
        g.setText(i.box, displayForm(stored ? *stored : boxInterval(g, i.box, d), d));
    }
}

bool precisionModeOn(const Session& s) { return s.graphWindow.PRECISION_MODE > 0; }

}  // namespace

void GAMEN_2(GraphForm& g)
{
    Session& s = g.m.s;
    beginRedraw(g, Redraw::Stored);
    const files::SettingsRead read = files::readSettingsFile(s.vscPath());
    if (read.found) s.settings.MAIN_DIVISIONS = read.fields[6];
    if (s.mainGraph.DECIMAL_PLACES_CHANGED == 0 && !num::isBlank(read.fields[7])) {
        MONITA_2(g);
        return;
    }
    g.control("LIST2").clear();
    readColourOptions(g);
    for (const auto& [combo, entry] : {std::pair{"COMBO3", 12}, std::pair{"COMBO4", 14}})
        selectStored(g.control(combo), s.settings.SETTINGS[size_t(entry)]);
    storedScaleBoxes(g);
    if (!s.outliers.GRAPH_OUTLIERS_FOUND || !precisionModeOn(s)) g.control("BUTTON26").setEnabled(false);
    FORM2_PRECISION_LEGEND(g);
}

void MONITA_2(GraphForm& g)
{
    Session& s = g.m.s;
    beginRedraw(g, Redraw::Recompute);
    readColourOptions(g);
    const files::SettingsRead read = files::readSettingsFile(s.vscPath());
    const files::SettingsFields& f = read.fields;
    for (const auto& [combo, field] : {std::pair{"COMBO2", 10}, std::pair{"COMBO3", 12}, std::pair{"COMBO4", 14}})
        selectStored(g.control(combo), f[size_t(field - 1)]);
    recomputedScaleBoxes(g, f);
    g.control("BUTTON26").setEnabled(s.outliers.GRAPH_OUTLIERS_FOUND && precisionModeOn(s));
    FORM2_PRECISION_LEGEND(g);
}

}  // namespace korvel
