#pragma once
// The graph window FORM2: the result window that replaces the main window
// while it is open, with its scale boxes, division lists, option buttons and
// command buttons around the three plots the renderer draws.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/canvas.h"
#include "platform/form_window.h"
#include "present/file_text.h"
#include "present/scale_bounds.h"
#include "present/plot/graph_frame.h"
#include "core/records/session.h"
#include "ui_FORM2.h"

namespace present {
class MainWindow;
}  // namespace present

namespace windows::graph {

using present::MainWindow;
using records::Session;

class GraphForm : public platform::FormWindow {
public:
    // Owned by the main window, kept in m.s.windows.FORM2_OBJECT; FORM2_START runs
    // when whoever creates it says so (showGraphWindow).
    explicit GraphForm(MainWindow& m);
    ~GraphForm() override;

    MainWindow& m;
    Ui::FORM2 ui;

    // Drawing on the window's persistent surface, in client pixels.
    platform::SurfaceCanvas& canvas();

    std::string text(const std::string& name) { return control(name).text(); }
    void setText(const std::string& name, const std::string& t) { control(name).setText(t); }

    // The plots' scales as the command now running found them, before its
    // judgement of the texts left redrew the window: what a division pick
    // holds an interval nobody typed to.
    std::optional<records::WindowScales> scalesBeforeCommand;
    // 「設定した値が小さすぎます。」 of the act now running (each event the
    // gate is asked about starts one).
    present::scale::TooSmallTeller tooSmall;
    // The text the user left in the precision limit box without Enter, while
    // it reads as another limit than the one in force.
    std::optional<std::string> limitLeft;
    // The chart title told at the gate for a character the side file cannot
    // hold.
    present::UnheldTextsTold chartTitleTold;

private:
    std::unique_ptr<platform::SurfaceCanvas> canvas_;
};

// The loaded graph window, or null.
GraphForm* graphForm(MainWindow& m);
// Registers every handler of the window (called by its constructor).
void installGraphFormHandlers(GraphForm& g);

// ---- the options of the one scale check ----
enum class EmptiedEntries { None, Difference /* 31-35 */, Residual /* 36-40 */ };

struct GraphCheck {
    bool deselectLimit = false;  // remove the selection of EDIT56 first
    bool closing = true;         // on a pass: rewrite the four boxes and empty the entries
    EmptiedEntries emptied = EmptiedEntries::Difference;
};

// The window's taker: the texts the user left in the scale boxes EDIT20,
// EDIT18, EDIT19 and EDIT22 and in the precision limit without Enter, judged
// against their guides before any command or Enter of the window runs; the
// box `entered`, whose Enter runs next, is left to its own judgement, and
// nothing the taker writes lands in it. What passes is in force at once and
// stored; each refusal shows its message and puts its own box back, the
// others keeping what passed. An interval too small gives way to the least
// that holds the pairs; 「設定した値が小さすぎます。」 is told before it returns
// (`Now`) or left owed to the act, which raises more itself (`ByTheAct`).
// Before a command (not an Enter, which draws itself) the window is drawn
// with what the taker put in force; after a refusal it is drawn afresh on
// the values in force, tidied (FOC_2), and one change counted. False when a
// refusal or a failed store ends the command. The window may be gone
// afterwards.
enum class TooSmallTold { Now, ByTheAct };
bool takeTextsLeft(GraphForm& g, const std::string& entered = {}, TooSmallTold told = TooSmallTold::Now);
// The closing steps of the check that every command and focus move of the
// window runs: the boxes whose values are in force shown in the mask of the
// decimals and kept as accepted, the entries emptied. A text that waits
// for a taker is neither judged nor rewritten.
void FORM2_SCALE_CHECK(GraphForm& g, const GraphCheck& options);
// The window opens on what its boxes show: that is in force, nothing waits.
void takeShownScales(GraphForm& g);
// A key or a paste has changed the scale box `name`.
void boxKeyed(GraphForm& g, const std::string& name);
// The precision limit left in its box without Enter, judged as its Enter
// judges it: nothing when none waits; false when refused (told, the limit in
// force back in the box); true when taken, in force and its verdict shown.
std::optional<bool> takeLimitLeft(GraphForm& g);

// ---- the frame's procedures ----
void FORM2_START(GraphForm& g);
void FOC_2(GraphForm& g);
// Stores the scale boxes and the title into the settings record and the side
// file; false (after its message) when the file could not be written.
bool KIOKU_2(GraphForm& g);
// The precision label box and verdict, drawn last by the start and every redraw.
void FORM2_PRECISION_LEGEND(GraphForm& g);
// What the legend shows for the session's mode, limit and precision.
present::plot::PrecisionLegend precisionLegendOf(const Session& s);

// ---- handlers ----
void BUTTON7_ON(GraphForm& g);
void BUTTON9_ON(GraphForm& g);
void BUTTON10_ON(GraphForm& g);
void BUTTON19_ON(GraphForm& g);
// The evaluation button: the scale check, the explanation and question, the
// refusal of samples the bootstrap cannot judge, the graph window's settings
// stored, then the evaluation window.
void BUTTON20_ON(GraphForm& g);
void BUTTON43_ON(GraphForm& g);
// Outlier rejection: check, confirm, redraw on the kept pairs, offer the save.
void BUTTON26_ON(GraphForm& g);
void CHECK1_ON(GraphForm& g);
void CHECK18_ON(GraphForm& g);
void RADIO_OPTION_ON(GraphForm& g, const std::string& radio);  // RADIO6_ON .. RADIO11_ON
void COMBO_CHANGE(GraphForm& g, const std::string& combo);     // COMBO2/3/4_CHANGE
void SCALE_BOX_CHANGE(GraphForm& g, const std::string& box);   // EDIT18/19/20/22_CHANGE
void EDIT56_CHANGE(GraphForm& g);

// The graph window's scale check and tidy-up as its help button runs them;
// false when a value was refused (or the window is gone).
bool graphHelpCheck(MainWindow& m);
void graphHelpTidy(MainWindow& m);

}  // namespace windows::graph
