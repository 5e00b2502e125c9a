#pragma once
// The report pages as rows of one table: which preview window shows a page,
// its page button, the names of its drawing and printing procedures, its
// prologue, the drawing (from the records, read only) and the write-back
// step that puts what the drawing leaves into the records.
#include <cstdint>
#include <functional>
#include <span>

#include "platform/canvas.h"
#include "present/pages/page_device.h"
#include "present/pages/page_prologue.h"
#include "present/pages/page_write_back.h"
#include "core/records/session.h"

namespace present::pages {

// A report page drawn on a canvas through a device row, from the Session,
// and what it leaves written back. It never changes PAGE_NO or an option,
// touches no control or window, shows no message and does not throw on any
// data.
using PageRoutine = std::function<void(platform::Canvas&, const PageDevice&, records::Session&)>;

// The drawing of a page: a function of the records, which it only reads;
// what the page leaves in them is given back.
using PageDrawing = PageWriteBack (*)(platform::Canvas&, const PageDevice&, const records::Session&);

// The step that writes back what a drawing gave.
using WriteBackStep = void (*)(records::Session&, const PageWriteBack&);

enum class PreviewWindow { Form12, Form14 };

// Figures one page's write-back leaves in the records that another page
// shows: the pages (bit p for page p) whose last preview decides what this
// page draws, on the preview and on paper (page 1 printed leaves the same as
// its preview). Any other page drawn before this one changes nothing it
// shows.
struct PageInputs {
    std::uint16_t preview = 0, paper = 0;
    const char* figures = "";  // the records that carry them
};

struct PageSpec {
    int page;  // 1..11
    PreviewWindow window;
    const char* pageButton;   // "BUTTON55" ...
    const char* previewName;  // "PRIN_PRE_1" ...
    const char* printName;    // "PRI_ZENTAI" ...
    const char* moduleName;   // "" on pages drawn by their own printer procedure
    bool remarks;             // the two lines of the title window are remarks
    PrologueRow prologue;     // the page's first steps (startPage)
    PageDrawing drawing;      // the page (preview, and paper on pages 1-6)
    WriteBackStep writeBack;  // what the drawing leaves, into the records
    PageInputs inputs{};      // other pages' figures it shows
    PageRoutine draw{};       // drawing, then writeBack (stand-ins replace it)
};

// All eleven rows in page order.
std::span<const PageSpec> pageSlots();
// The row of `page`, or nullptr outside 1..11.
const PageSpec* pageSlot(int page);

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

}  // namespace present::pages
