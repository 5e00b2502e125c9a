#pragma once
// The handlers of the evaluation window and the shared steps behind them.
#include <string>

#include "windows/evaluation/eval_form.h"

namespace windows::evaluation {

// Registers every handler the window answers (START excepted: the opener
// runs it).
void installEvalHandlers(EvalForm& form3);

// Store, redraw without new samples, tidy while open, count the change.
// True while the window is still open afterwards.
bool applyEvalScales(EvalForm& form3);

void EDIT_SCALE_CHANGE(EvalForm& form3, const EvalBox& box);    // EDIT28..EDIT33_CHANGE
void COMBO_DIVISIONS_CHANGE(EvalForm& form3, const EvalList&);  // COMBO5..COMBO8_CHANGE
void BUTTON21_ON(EvalForm& form3);                              // RETURN
void BUTTON22_ON(EvalForm& form3);                              // print
void BUTTON23_ON(EvalForm& form3);                              // update, difference plot
void BUTTON24_ON(EvalForm& form3);                              // update, residual plot
void BUTTON25_ON(EvalForm& form3);                              // new samples
void EDIT35_CHANGE(EvalForm& form3);                            // replication count
void CHECK3_ON(EvalForm& form3);                                // accuracy switch
void FORM3_CLICK(EvalForm& form3);

// The three buttons that lead on from the result follow the accuracy switch.
void setAccuracyButtons(EvalForm& form3, bool on);

}  // namespace windows::evaluation
