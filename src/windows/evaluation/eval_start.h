#pragma once
// The evaluation window's start: its boxes and lists filled from the settings
// side file, then the first run on new samples.
#include "core/files/side_files.h"

namespace records {
struct Session;
}  // namespace records

namespace windows::evaluation {

using records::Session;

class EvalForm;

// The settings side file as the window and its run read it: MAIN_DIVISIONS
// from its field when the file is there, the precision limit likewise (empty
// without a file). A missing file gives empty fields. While the list has
// changed since the last calculation the file stores no scales; the scales
// are then those the windows hold, as the graph window's store and the
// window's own left them.
files::SettingsFields readEvalSettings(EvalForm& form3);

void FORM3_START(EvalForm& form3);

}  // namespace windows::evaluation
