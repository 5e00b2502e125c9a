#pragma once
// The evaluation window FORM3: the frame around the bootstrap run. Its six
// scale boxes and four division lists for the difference and residual plots,
// the replication count, the accuracy switch and the command buttons.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "windows/evaluation/replications.h"
#include "core/files/side_files.h"
#include "core/records/plot_scale.h"
#include "core/stats/axis_scale.h"
#include "present/scale_bounds.h"
#include "present/scale_rules.h"
#include "platform/canvas.h"
#include "platform/form_window.h"
#include "ui_FORM3.h"

namespace present {
class MainWindow;
}  // namespace present
namespace records {
struct Session;
}  // namespace records

namespace windows::evaluation {

using present::MainWindow;
using records::Session;

class EvalForm : public platform::FormWindow {
public:
    // Owned by the main window; handlers registered, START left to the opener.
    explicit EvalForm(MainWindow& m);
    ~EvalForm() override;

    MainWindow& m;
    Ui::FORM3 ui;

    platform::SurfaceCanvas& canvas();
    std::string text(const std::string& name) { return control(name).text(); }
    void setText(const std::string& name, const std::string& t) { control(name).setText(t); }

    // The plots' scales as the command now running found them, before its
    // judgement of the texts left took any: what a division pick holds an
    // interval nobody typed to.
    std::optional<records::WindowScales> scalesBeforeCommand;
    // 「設定した値が小さすぎます。」 of the act now running (each event the
    // gate is asked about starts one).
    present::scale::TooSmallTeller tooSmall;
    // The replication count last taken (the start's "500" before any): what
    // a refused count gives back to its box.
    std::string countInForce = kReplicationDefault;

private:
    std::unique_ptr<platform::SurfaceCanvas> canvas_;
};

// The open evaluation window, or null.
EvalForm* openEvalForm(MainWindow& m);

// ---- the scale boxes: one table for the check, the Enter handlers, the start
// and the stores ----
enum class EvalBoxKind { Minimum, Interval };
// Which guide bounds a box; the residual Y guide is made absolute before use.
enum class EvalGuide { DiffX, DiffY, ResidX, ResidY };

struct EvalBox {
    const char* name;
    EvalBoxKind kind;
    EvalGuide guide;
    files::VscEntry::Id entry;          // SettingsRecord.SETTINGS[entry]
    files::VscField::Id storedField;    // side-file field of the window's own setting
    files::VscField::Id fallbackField;  // side-file field used while none is stored
};

inline constexpr std::array<EvalBox, 6> kEvalBoxes{{
    {"EDIT28", EvalBoxKind::Minimum, EvalGuide::DiffX, files::VscEntry::EVAL_DIFF_X_MIN,
     files::VscField::EVAL_DIFF_X_MIN, files::VscField::GRAPH_DIFF_X_MIN},
    {"EDIT29", EvalBoxKind::Interval, EvalGuide::DiffX, files::VscEntry::EVAL_DIFF_X_INTERVAL,
     files::VscField::EVAL_DIFF_X_INTERVAL, files::VscField::GRAPH_DIFF_X_INTERVAL},
    {"EDIT30", EvalBoxKind::Interval, EvalGuide::DiffY, files::VscEntry::EVAL_DIFF_Y_INTERVAL,
     files::VscField::EVAL_DIFF_Y_INTERVAL, files::VscField::GRAPH_DIFF_Y_INTERVAL},
    // The residual plot's X axis is the scatter diagram's until one is set
    // for it: its minimum box starts from the main window's, not from the
    // difference plot's that the graph window may have set apart.
    {"EDIT31", EvalBoxKind::Minimum, EvalGuide::ResidX, files::VscEntry::EVAL_RESID_X_MIN,
     files::VscField::EVAL_RESID_X_MIN, files::VscField::MAIN_X_MIN},
    {"EDIT32", EvalBoxKind::Interval, EvalGuide::ResidX, files::VscEntry::EVAL_RESID_X_INTERVAL,
     files::VscField::EVAL_RESID_X_INTERVAL, files::VscField::MAIN_X_INTERVAL},
    {"EDIT33", EvalBoxKind::Interval, EvalGuide::ResidY, files::VscEntry::EVAL_RESID_Y_INTERVAL,
     files::VscField::EVAL_RESID_Y_INTERVAL, files::VscField::GRAPH_RESID_Y_INTERVAL},
}};

// The division lists; a fallback of MAIN_DIVISIONS is the value held in
// SettingsRecord.MAIN_DIVISIONS, not the field as stored.
struct EvalList {
    const char* name;
    bool sevenItems;            // " 4" .. "10" by one, else " 4", " 6", " 8", "10"
    files::VscEntry::Id entry;  // SettingsRecord.SETTINGS[entry]
    files::VscField::Id storedField;
    files::VscField::Id fallbackField;
    bool closesPopup;  // its change handler removes the hover pop-up first
};

inline constexpr std::array<EvalList, 4> kEvalLists{{
    {"COMBO5", true, files::VscEntry::EVAL_DIFF_X_DIVISIONS, files::VscField::EVAL_DIFF_X_DIVISIONS,
     files::VscField::GRAPH_DIFF_X_DIVISIONS, false},
    {"COMBO6", false, files::VscEntry::EVAL_DIFF_Y_DIVISIONS, files::VscField::EVAL_DIFF_Y_DIVISIONS,
     files::VscField::GRAPH_DIFF_Y_DIVISIONS, false},
    {"COMBO7", true, files::VscEntry::EVAL_RESID_X_DIVISIONS, files::VscField::EVAL_RESID_X_DIVISIONS,
     files::VscField::MAIN_DIVISIONS, false},
    {"COMBO8", false, files::VscEntry::EVAL_RESID_Y_DIVISIONS, files::VscField::EVAL_RESID_Y_DIVISIONS,
     files::VscField::GRAPH_RESID_Y_DIVISIONS, true},
}};

// The list whose divisions the axis of `box` is drawn with: the lists stand
// in the order of the guides.
inline const EvalList& listOf(const EvalBox& box) { return kEvalLists[static_cast<std::size_t>(box.guide)]; }

// ---- the scale check ----
// Which boxes the closing rewrite covers.
enum class EvalClosing { AllSix, Intervals };
// Every way a value leaves its box (the focus going elsewhere, Enter, a
// division pick, RETURN, any command) judges it alike: for the pairs the
// window draws it with next. In the view of the pairs kept after the
// window's own rejection every drawing of the window draws all pairs again
// (the printed pages draw the kept pairs on the boxes as the user set them),
// and RETURN leaves the values to be drawn with all pairs: the bounds are
// then those of all pairs, kept aside at the rejection (the view's own
// values, made for some of those pairs, lie within them). So what one way
// accepts no later way refuses, and what one refuses every way refuses.
//
// The window's taker, before every command and every Enter of a scale box
// of the window runs: the texts the user left in the scale boxes without
// Enter, judged in table order (sign step, bounds, zero test, restore of a
// refused box to its value in force, one message each; an interval too
// small gives way to the least that holds the pairs, with its entry). The
// box `entered`, whose Enter runs next, is left to its own judgement, and
// nothing the taker writes lands in it. What passes is in force at once:
// stored, and, before a command (an Enter draws itself), drawn.
// 「設定した値が小さすぎます。」 is told before it returns (`Now`) or left owed
// to the act, which raises more itself (`ByTheAct`). Never ends the command.
enum class TooSmallTold { Now, ByTheAct };
void takeTextsLeft(EvalForm& form3, const std::string& entered = {}, TooSmallTold told = TooSmallTold::Now);
// The closing rewrite of the chosen boxes in the mask of the decimals in
// use; a text that waits for a taker is left as it is.
void reformatEvalBoxes(EvalForm& form3, EvalClosing closing);
// The closing steps every command and focus move of the window runs: the
// values in force shown in the mask of the decimals. It judges no text the
// user left: a message at a focus move would take the keys typed after it.
void FORM3_SCALE_CHECK(EvalForm& form3, EvalClosing closing);
// A key or a paste has changed the scale box `box`.
void boxKeyed(EvalForm& form3, const EvalBox& box);

// One box's judgement, shared by the check and the Enter handlers: the sign
// step of an interval, the bounds and the zero test; a refused box is reported
// and gets its last accepted text back (`refused` then set). Returns the
// text judged on.
std::string judgeEvalBox(EvalForm& form3, const EvalBox& box, std::string text, bool* refused = nullptr);
// True when the window's check accepts `text` in `box` (against the scale of
// the pairs its plot is drawn with next).
bool checkPasses(const Session& s, const EvalBox& box, const std::string& text);

// The scale of the plot a box shows (s.evalWindow.scales), and the box's
// place in it.
const records::PlotScale& plotOf(const Session& s, const EvalBox& box);
records::PlotScale& plotOf(Session& s, const EvalBox& box);
records::ScaleBox placeOf(const EvalBox& box);
records::PlotScale::Box& scaleOf(Session& s, const EvalBox& box);
// A value in force in `box` (present::scale::acceptBoxText): an Enter's or
// a text the check passed, the user's whatever number the box held; one the
// program put there, its own.
void acceptBox(Session& s, const EvalBox& box, const std::string& text, present::scale::Whose whose);
// An interval the program puts in place in `box`: in force as its own, for
// the pairs drawn next (after the window's own rejection, all pairs, whose
// scale the view gives way to).
void putInPlace(EvalForm& form3, const EvalBox& box, const std::string& text);
// 「設定した値が小さすぎます。」, told once an act however many intervals it
// raised, once their boxes show them: each step that raises one owes it,
// and the act tells what is owed where every box shows the new scale.
void oweTooSmall(EvalForm& form3);
void tellTooSmall(EvalForm& form3);
// An interval box's value too small for its axis (judged as the box shows
// it): the least interval of the decimals in use whose divisions hold every
// pair of its plot (present::scale::windowInterval), as the box is to show
// it, and whether the box's bounds pass it. Nothing when the value is not
// too small. With `stats::Reach::Largest` (an interval nobody typed, under
// divisions or a minimum chosen since) one whose divisions no longer reach
// those pairs is too small as well.
struct SmallInterval {
    std::string text;
    bool passes = false;
};
// `taking`: a taker judges the texts left in the boxes, a minimum left there
// among them; an Enter in the minimum box judges its own text after the
// taker, so the taker's axis is drawn from the minimum in force. `reach`:
// whether the axis must also reach the largest value from the minimum (an
// interval nobody typed, after a division pick or a minimum accepted).
std::optional<SmallInterval> tooSmallInterval(EvalForm& form3, const EvalBox& box, double value, bool taking = false,
                                              stats::Reach reach = stats::Reach::Zoom);
// 0.5 in the mask of d decimals, trimmed; none without a mask.
std::optional<std::string> halfInterval(int d);

using present::scale::accuracyOn;

// ---- procedures of the window ----
// Tidies the open evaluation window (nothing when it is gone).
void FOC_3(MainWindow& m);
// Stores the ten scale settings of the window (entries 31-40) and the side
// file; false after the failure message.
bool KIOKU_3(EvalForm& form3);
// The help button's check on the open window; a refusal never stops the help.
bool evalHelpScaleCheck(MainWindow& m);

}  // namespace windows::evaluation
