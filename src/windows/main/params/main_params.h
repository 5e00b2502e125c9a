#pragma once
// The main window's graph parameters: decimals choice, update button and
// divisions choice, axis titles, minimum, tick-interval and lambda boxes, and
// the focus handlers that re-check the scale as the user moves about.
#include <string>
#include <string_view>

#include "core/records/session.h"
#include "present/program_error.h"

namespace windows::main::form {
class MainForm;
}  // namespace windows::main::form

namespace windows::main::params {

using records::Session;
using windows::main::form::MainForm;

inline constexpr const char* kBadLambdaText = "指定した値が不適正な値です。      ";

// ---- pure rules ----

// The interval a tick-interval box keeps: |round_d(value)|. When all n
// divisions together span less than a fifteenth of the axis's largest data
// value, it is too small and is raised to the smallest interval of d
// decimals that spans that fifteenth and whose divisions from `minimum` (the
// minimum the axis is drawn from with it) reach the largest value, so that
// every pair lies on the axis it gives. Both are judged on the values as
// written. n <= 0 means no divisions chosen: no lower limit.
struct IntervalLimit {
    double interval = 0;
    bool tooSmall = false;
};
IntervalLimit limitInterval(double value, int d, int divisions, double largest, double minimum);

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
// EDIT6/7/8/11/12/13_SETFOCUS.
void scaleBoxFocus(MainForm& m, const std::string& box);

// Scale boxes, titles, decimals, lambda.
void installGraphParamHandlers(MainForm& m);

}  // namespace windows::main::params
