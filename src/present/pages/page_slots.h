#pragma once
// The report pages as slots of one table: which preview window shows a page,
// its page button, the names of its drawing and printing procedures, and the
// routine that draws it.
#include <cstdint>
#include <functional>
#include <span>

#include "platform/canvas.h"
#include "present/pages/page_device.h"
#include "core/records/session.h"

namespace report {

// A report page drawn on a canvas through a device row, from the Session.
// It never changes PAGE_NO or an option, touches no control or window,
// shows no message and does not throw on any data.
using PageRoutine = std::function<void(plat::Canvas&, const PageDevice&, korvel::Session&)>;

enum class PreviewWindow { Form12, Form14 };

// Figures one page's preview leaves in the records that another page shows:
// the pages (bit p for page p) whose last preview decides what this page
// draws, on the preview and on paper. Any other page drawn before this one
// changes nothing it shows.
struct PageInputs {
    std::uint16_t preview = 0, paper = 0;
    const char* figures = "";  // the records that carry them
};

struct PageSlot {
    int page;                   // 1..11
    PreviewWindow window;
    const char* pageButton;     // "BUTTON55" ...
    const char* previewName;    // "PRIN_PRE_1" ...
    const char* printName;      // "PRI_ZENTAI" ...
    const char* moduleName;     // "" on pages drawn by their own printer procedure
    bool remarks;               // the two lines of the title window are remarks
    PageRoutine draw;           // the page (preview, and paper on pages 1-6)
    PageInputs inputs{};        // other pages' figures it shows
};

// All eleven slots in page order.
std::span<const PageSlot> pageSlots();
// The slot of `page`, or nullptr outside 1..11.
const PageSlot* pageSlot(int page);

// Whether a preview of page `from` leaves figures that page `to` shows on
// medium `m`, as the table lists them.
bool feeds(int from, int to, Medium m);

// Replaces a page's routine until the end of the scope (tests, stand-ins).
class ScopedPageRoutine {
public:
    ScopedPageRoutine(int page, PageRoutine routine);
    ~ScopedPageRoutine();
    ScopedPageRoutine(const ScopedPageRoutine&) = delete;
    ScopedPageRoutine& operator=(const ScopedPageRoutine&) = delete;

private:
    int page_;
    PageRoutine saved_;
};

}  // namespace report
