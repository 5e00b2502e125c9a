#pragma once
// Saving the pairs kept after the outliers are left out: a data file of
// "X,Y" lines named with a mark ("_JB" from the evaluation window) and its
// settings side file. The data set stays bound to its own file.
#include <string>

class QWidget;

namespace korvel {

class MainForm;

// Asks first; then a save dialog until a name passes or the user cancels.
// Writes rows 1..count of OutlierSet.REDUCED_TEXT. True when both files
// were written.
bool SAVE_REDUCED_DATA(MainForm& m, QWidget* owner, const std::string& mark, int count);

// The name the files get for a chosen path: ".csv"/".CSV" kept, otherwise
// mark + ".CSV" appended; the mark put before the extension when the file
// name lacks it.
std::string reducedFileName(const std::string& chosen, const std::string& mark);

}  // namespace korvel
