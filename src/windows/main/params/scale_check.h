#pragma once
// The main window's scale check: each box's record (its value in force and
// the text the user left there), the judgement of the texts left against
// five times their axis maximum by the shared scale rules, the refusal that
// puts a box's value in force back, and the rewrite of the four typed boxes'
// values in force in the mask of the decimals in use (never dropping a
// decimal a box's number needs).
#include <array>
#include <string>
#include <vector>

#include "core/records/plot_scale.h"
#include "core/stats/packing.h"
#include "present/scale_rules.h"

namespace windows::main::form {
class MainForm;
}  // namespace windows::main::form

namespace windows::main::params {

using windows::main::form::MainForm;

// The refusal: message, COMBO1 back to the entry in force, the box back to
// its value in force (the other boxes show theirs, but for a text another
// box holds that waits for the taker judging it), the focus into `box`.
void refuse(MainForm& m, const std::string& box);

// The monitor scale's value in force taken from the texts the plot was just
// drawn with, or from the boxes as an Enter in a minimum or interval box (or
// the decimals chosen on an empty list) left them, with COMBO1's choice;
// whatever the list holds (an empty list is not redrawn, yet the value
// stays in force). The same number in other decimals is still whose it was,
// and so is a value in force the plot was drawn with in the decimals in use.
enum class AcceptedFrom { Drawn, Boxes };
void acceptScale(MainForm& m, AcceptedFrom from);
// The six boxes show the scale's values in force, but for a box whose text
// waits for a taker.
void showAcceptedScale(MainForm& m);
// The program puts `text` in force in the minimum or interval box `box` and
// shows it: the program's value, unless it is the same number as the one in
// force, which stays whose it was.
void putScaleText(MainForm& m, const std::string& box, const std::string& text);
// The program writes the value in force of the box `box` again as `text`,
// the same value in other decimals: it keeps whose it was.
void putScaleTextAgain(MainForm& m, const std::string& box, const std::string& text);
// A new data set's scale is none yet: every box's value in force and whose
// it is come from the next calculation.
void forgetScale(MainForm& m);
// A key typed into a minimum or interval box without Enter: the box's text
// is the user's pending edit, whatever number it reads.
void noteScaleTyped(MainForm& m, const std::string& box);
// The program wrote the box `box`: nothing is pending there.
void scaleBoxWritten(MainForm& m, const std::string& box);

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
// Whether the axis drawn with `text` in the minimum or interval box `box`
// (the other box of the axis as it stands, the divisions and decimals in
// use) ends where its maximum box can show it whole: a maximum the box's
// picture cannot hold would be shown as an overflow figure ("% 128799879").
// A value in force, and a scale without divisions, pass.
bool endShown(MainForm& m, const std::string& box, const std::string& text);
// Whether `text` reads as the box's value in force: never judged again.
bool showsInForce(MainForm& m, const std::string& box, const std::string& text);
// A text in a minimum or interval box that is no value: not one number to
// its end ("0.2z", "2,5"), which the range test refuses whatever number it
// starts with, and not the value in force.
bool notAValue(MainForm& m, const std::string& box, const std::string& text);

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

// The main window's check, one variant per kind of caller, as the program's
// commands and focus moves call it. It judges nothing: a value in force is
// never judged again, and a text left waits for the gate of the next
// command or Enter (takeTextsLeft). It rewrites the values in force in the
// mask of the decimals in use (never a text that waits), and the variant
// that says so moves the focus to the main window.
enum class ScaleCheck {
    Always,                            // always rewrite the boxes
    SkipRewriteIfNoDivision,           // rewrite skipped when COMBO1 has no selected entry
    SkipIfNoDivision,                  // whole check skipped when COMBO1 has no selected entry
    SkipRewriteIfNoDivisionFocusMain,  // as SkipRewriteIfNoDivision, then the focus to the main window
};
void MAIN_SCALE_CHECK(MainForm&, ScaleCheck mode = ScaleCheck::Always);

// The check row's tests of each text left without Enter in a minimum or
// interval box, but the box `entered`, whose own Enter judges it: not one
// number, beyond the bounds, an interval that is none. A refusal is told and
// puts that box's value in force back. The boxes whose texts passed, their
// sign step applied, in test order; they are still to be put in force.
std::vector<records::ScaleBox> judgeTextsLeft(MainForm& m, const std::string& entered);
// The box `box` shows its text in the mask of the decimals in use (never
// dropping a decimal its number needs).
void rewriteInDecimals(MainForm& m, const std::string& box);

}  // namespace windows::main::params
