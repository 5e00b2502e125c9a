#pragma once
// The one print job of the report pages: the printer dialog on A4, one page
// drawn on a page canvas in the page's unit, failures reported.
#include <functional>

#include "platform/canvas.h"
#include "present/pages/page_device.h"

class QWidget;

namespace present::pages {

// Runs one printed page. A cancelled dialog prints nothing, shows nothing and
// gives false. A printer that cannot be opened, or a document that cannot be
// ended, is a system fault (the global error handler's box). An error thrown
// while drawing drops the job, so nothing is sent, and shows the bad-data box
// owned by `owner`; false then. A page that goes to a PDF is written to its
// file only once the whole document is complete; a write that fails leaves
// the file as it was and is told with the write-failure box (false). True
// when the page was sent.
bool runPrintJob(QWidget* owner, const PaperSetup& setup, const std::function<void(platform::Canvas&)>& draw);

// The same for a document of several pages: `draw` starts each page after
// the first through the call it is given. A page the printer refuses is a
// system fault like a printer that cannot be opened. An owner that is a
// form window shows the busy pointer while the document is drawn.
using StartNextPage = std::function<void()>;
bool runPrintDocument(QWidget* owner, const PaperSetup& setup,
                      const std::function<void(platform::Canvas&, const StartNextPage&)>& draw);

}  // namespace present::pages
