#pragma once
// The main window's graph parameters: decimals choice, update button and
// divisions choice, axis titles, minimum, tick-interval and lambda boxes, the
// window's gate that takes a text left at every command and Enter, and the
// focus handlers, which judge nothing as the user moves about.
#include <string>
#include <string_view>

#include "core/records/session.h"
#include "present/program_error.h"
#include "present/scale_rules.h"

namespace windows::main::form {
class MainForm;
}  // namespace windows::main::form

namespace windows::main::params {

using records::Session;
using windows::main::form::MainForm;

inline constexpr const char* kBadLambdaText = present::kBadValueText;

// ---- pure rules ----

// The decimals choice kept in SYS_F\SYOSUU: its value rounded half to even;
// an empty file, or a value outside 0..4, gives 1.
int readDecimalsChoice(const Session& s);

// ---- handlers ----
void RADIO_ON(MainForm& m, int d);  // RADIO1_ON .. RADIO5_ON with d = 0..4
void BUTTON6_ON(MainForm& m);
void COMBO1_CHANGE(MainForm& m);
void COMBO1_SETFOCUS(MainForm& m);
void EDIT6_CHANGE(MainForm& m);
void EDIT11_CHANGE(MainForm& m);
void EDIT8_CHANGE(MainForm& m);
void EDIT13_CHANGE(MainForm& m);
void EDIT7_CHANGE(MainForm& m);
void EDIT12_CHANGE(MainForm& m);
void EDIT34_CHANGE(MainForm& m);
void EDIT34_SETFOCUS(MainForm& m);
void MAINFORM_CLICK(MainForm& m);
// A command that takes the main scale (GRAPH, λ's Enter) finds what the gate
// took drawn already; the boxes are shown in the decimals in use.
void takeMainScale(MainForm& m);
// The gate of the main window, which every command and every Enter passes
// before its handler runs: each text left without Enter in a minimum or
// interval box (but the box `entered`, whose own Enter judges it) is judged
// once, by the check row's rules and the lower limit of an interval, as its
// own Enter would judge it. What passes is in force at once, shown in the
// mask of the decimals in use and the user's; an interval put in place of
// one too small is in force as the program's, told once; what fails is told
// and its value in force comes back. Afterwards nothing is pending there,
// and what passed is stored, counted as a change to save and drawn (with
// the maxima) before the command goes on.
void takeTextsLeft(MainForm& m, const std::string& entered = {});
// The gate, after the scale texts: a λ the user left in its box without
// Enter (but at λ's own Enter, which judges it) is taken as its Enter would
// take it: a λ the rule keeps is in force and the results are recalculated
// with it before the command goes on; any other text is told once and the
// λ in force comes back in the box. The box `entered` keeps its text.
void takeLambdaLeft(MainForm& m, const std::string& entered = {});
// EDIT6/7/8/11/12/13_SETFOCUS: the values in force shown in the decimals in
// use, the box's text selected; a text left waits as typed.
void scaleBoxFocus(MainForm& m, const std::string& box);

// Scale boxes, titles, decimals, lambda.
void installGraphParamHandlers(MainForm& m);

}  // namespace windows::main::params
