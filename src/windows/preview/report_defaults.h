#pragma once
// The option defaults a preview window's start gives its controls and the
// report options together, so that a start never leaves them disagreeing.
#include "platform/form_window.h"
#include "core/records/session.h"

namespace windows::preview {

class PreviewForm;

enum class StartColumn { Form12, Form14Page7, Form14Page9 };

// Ticks the column's controls and sets their fields (MARK_OUTLIERS is the
// outlier rule's, PAGE_NO the start's).
void applyStartDefaults(PreviewForm& w, StartColumn column);

}  // namespace windows::preview
