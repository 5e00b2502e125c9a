#pragma once
// The two roads every report page takes: drawn on the preview window that
// shows it, or printed, through the page slot table and the print modules.
#include "present/pages/page_slots.h"
#include "present/pages/print_params.h"
#include "core/records/session.h"

namespace windows::preview {

// Redraws `page` on its preview window when that window is open (FORM12 for
// pages 1-6, FORM14 for 7-11); any other page draws nothing. An error the
// page's routine lets out is caught: the bad-data box, what was drawn stays.
void previewPage(records::Session& s, int page);

// Prints `page`. Pages 1-6 through the one print job with the page's paper
// row, pages 7-11 through their print module with the record taken now.
// The preview is taken out of the top-most layer and disabled meanwhile and
// comes back top-most and enabled on every way out. The page on the screen
// is not redrawn and PAGE_NO does not change.
void printPage(records::Session& s, int page);

}  // namespace windows::preview
