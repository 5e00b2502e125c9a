#pragma once
// The decision-level panel of FORM7 and FORM8: the level boxes, their bias
// verdicts, the criterion, clear and RETURN.
namespace windows::accuracy {

class LevelWindow;

// The level routine of one decision level (1..3) of FORM7 or FORM8: the bias
// of the window's line at the level in its box, marked against the criterion,
// into its result box; an empty result box when there is none to show.
void ISIKETTEI(LevelWindow& w, int level);

// Installs the decision-level panel's handlers on FORM7 or FORM8 (its
// level boxes, clear, criterion, RETURN) and restores the stored levels.
void installLevelPanel(LevelWindow& w);
void restoreLevels(LevelWindow& w);

}  // namespace windows::accuracy
