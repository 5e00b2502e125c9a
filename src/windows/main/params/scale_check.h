#pragma once
// The main window's scale check: the minimum and tick-interval boxes of both
// axes judged against five times their axis maximum, the refusal that puts the
// last accepted scale back, and the rewrite of the four typed boxes in the
// mask of the decimals in use (never dropping a decimal a box's number
// needs), by the shared scale rules.
#include <array>
#include <string>

#include "core/stats/packing.h"
#include "present/scale_rules.h"

namespace windows::main::form {
class MainForm;
}  // namespace windows::main::form

namespace windows::main::params {

using windows::main::form::MainForm;

// The refusal: message, COMBO1 and the six scale boxes back from their restore
// copies, the focus into `box`.
void refuse(MainForm& m, const std::string& box);

// The monitor scale's last accepted state (the seven restore copies, with
// COMBO1's choice) taken from the texts the plot was just drawn with, or
// from the boxes as an Enter in a minimum or interval box left them,
// whatever the list holds (an empty list is not redrawn, yet the value
// stays accepted); or, for a command that takes the texts left without
// Enter once they are judged, only the minimum and interval boxes that show
// such a text (the division list's choice is accepted where it is made).
enum class AcceptedFrom { Drawn, Boxes, LeftInBoxes };
void acceptScale(MainForm& m, AcceptedFrom from);
// The six boxes show the scale's last accepted texts.
void showAcceptedScale(MainForm& m);
// A minimum or interval box whose text was typed without Enter and never
// drawn gets its last accepted text back, without a word, on an axis whose
// scale drawn holds every pair drawn: what a decimals button shows anew is
// the scale on screen, spanning what it spanned. On an axis that leaves pairs
// out the text stands, for the check to judge and the stores to keep; so
// does a text the check refuses, on any axis, for the check to refuse.
void dropUnentered(MainForm& m);
// Whether a minimum or interval box shows a value other than the scale's
// last accepted one: a text left without Enter.
bool scaleLeftInBoxes(MainForm& m);
// The text of a minimum or interval box as every writer stores it: the
// value in force, which is the box's text unless the box holds a text left
// without Enter that no command has taken yet; then the one last accepted.
std::string scaleInForce(MainForm& m, const std::string& box);
// A key typed into a minimum or interval box without Enter: the box's text
// is the user's pending edit.
void noteScaleTyped(MainForm& m, const std::string& box);
// Every text left has been taken by a command: none is pending any more.
void scaleTypedTaken(MainForm& m);

// True while COMBO1 has no selected item or a blank one.
bool divisionsBlank(MainForm& m);

// The bounds of an axis's minimum and interval boxes: five times the larger
// of the largest |value| of the axis's data the list shows and the ends of
// the scale the program showed for its data; without data on screen, five
// times the maximum box's size (X: EDIT10, Y: EDIT15).
present::scale::Reference axisReference(MainForm& m, const std::string& maxBox);
// Whether the check would take the scale of one axis (X: the axis of
// EDIT10, Y: of EDIT15) drawn from the minimum `min` and interval `step` in
// d decimals, its bounds those of the data the list shows on a scale that
// reaches `heldSize`: a stored scale is held to this before the window
// draws it, so that no box shows a value the check refuses.
bool checkTakes(MainForm& m, const std::string& maxBox, double heldSize, double min, double step, int d);
// The pairs the list shows at its present revision are `kept` (the
// calculation has just packed or rebuilt it): the sizes are taken from
// them, and the rows are not read again for the next check.
void takeListedPairs(MainForm& m, const stats::PackedPairs& kept);
// The text a box was last accepted with, while the data set is the same, is
// not judged again: what the check accepted no later check refuses.
bool acceptedBefore(MainForm& m, const std::string& box, const std::string& text);
// A text of the scale's own in that box: the one it was last accepted with,
// or one the check passed before. The number test never judges it.
bool ownScaleText(MainForm& m, const std::string& box, const std::string& text);
// A text in a minimum or interval box that is no value: not one number to
// its end ("0.2z", "2,5"), which the range test refuses whatever number it
// starts with, and not one of the scale's own.
bool notAValue(MainForm& m, const std::string& box, const std::string& text);
void takeAccepted(MainForm& m, const std::string& box, const std::string& text);
// The scale boxes whose texts the check last took, by records::ScaleBox;
// after the program rewrites them (the redraw shows a value taken in the
// decimals in use) retakeRewritten makes their new texts the ones taken: a
// value the check took and the program wrote again is not judged again.
std::array<bool, 6> boxesTaken(MainForm& m);
void retakeRewritten(MainForm& m, const std::array<bool, 6>& taken);
// A new data set, or the program's own scale in the boxes, is judged afresh.
void forgetAccepted(MainForm& m);

// The focus moves that a refusal makes (and the closing focus move of a run
// that refused) would run that box's own focus check again; those checks are
// consumed here so one user action gives one round of messages.
// Moves the focus; when `quiet`, the box's focus handler skips its check.
void moveFocus(MainForm& m, const std::string& box, bool quiet);
// True while the box is the focus control of a window that is not active yet
// (the focus reaches it when the window comes back to the front).
bool focusPending(MainForm& m, const std::string& box);
// True (once) when the focus just arrived through a quiet move.
bool takeQuietFocus(MainForm& m, const std::string& box);
// A "BAD DATA" message of the parameter area (OK button, information icon,
// owned by the main window); counted for the guard.
void showBadData(MainForm& m, const std::string& text);
// Messages shown on this window so far; a handler compares before and after.
int refusalCount(MainForm& m);

// The main window's check, one variant per kind of caller. Never ends its
// caller; a refusal is reported, the scale restored and the check goes on.
enum class ScaleCheck {
    Always,                            // tests, then always rewrite the boxes
    SkipRewriteIfNoDivision,           // rewrite skipped when COMBO1 has no selected entry
    SkipIfNoDivision,                  // whole check skipped when COMBO1 has no selected entry
    SkipRewriteIfNoDivisionFocusMain,  // as SkipRewriteIfNoDivision, then the focus to the main window
    TestsOnly,                         // the tests without the rewrite
    TextsLeft,                         // the tests of the boxes whose values are not the accepted ones
    RewriteOnly,                       // the rewrite of EDIT7, EDIT8, EDIT13, EDIT12 alone
};
// Where the check runs: for a command or an Enter, which judge every box; or
// where the focus moves or the window is clicked, which leave a box holding
// the user's pending edit that the check would refuse as typed, for the next
// command or Enter to judge: no message about it comes between a click and
// the keys typed after it.
enum class CheckAt { Command, Focus };
void MAIN_SCALE_CHECK(MainForm&, ScaleCheck mode = ScaleCheck::Always, CheckAt at = CheckAt::Command);

}  // namespace windows::main::params
