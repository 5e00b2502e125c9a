/*
 * Keeps the eleven report pages in one static table and answers questions about it. makeTable
 * fills the rows and then joins each row's drawing and write-back step into its `draw` routine.
 * pageSlot, feeds and ScopedPageRoutine find a row at index page - 1, so the rows must stay in
 * page order. ScopedPageRoutine changes that same table, so a replaced routine is what every
 * caller gets until the scope ends.
 */
#include "present/pages/page_slots.h"

#include "present/pages/accuracy/accuracy_page.h"
#include "present/pages/accuracy/plot_page_entries.h"
#include "present/pages/report_pages.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace present::pages {

using present::pages::accuracy::AccuracyLine;
using present::pages::accuracy::PRIN_PRE_10;
using present::pages::accuracy::PRIN_PRE_11;
using present::pages::accuracy::PRIN_PRE_9;
using present::pages::accuracy::SANO_PLOT;
using present::pages::accuracy::SANPUZU;
using present::pages::accuracy::SEIKAKU_KAIKI;
using present::pages::accuracy::SEIKAKU_KANKEI;
using present::pages::accuracy::ZANSA_PLOT;
using present::pages::accuracy::drawAccuracyPreview;

namespace {

using W = PreviewWindow;

// Sets bit p for page p and leaves bit 0 unused: {1, 5, 6, 8} gives 2 + 32 + 64 + 256 = 354. Page
// 11 needs bit 11, which still fits in 16 bits.
constexpr std::uint16_t pages(std::initializer_list<int> list)
{
    std::uint16_t bits = 0;
    for (int p : list) bits = std::uint16_t(bits | (1u << p));
    return bits;
}

// The prologues. Pages 1 and 6 take the shown pairs with their statistics
// before it; 7 to 11 draw their file-name line and title-only ending from
// their own input.
constexpr PrologueRow kGraphPage{.prepare = false, .reread = OnMedia::Both, .titleTriple = 1};
// Members not named keep the defaults of PrologueRow, so the pairs are prepared here and
// TITLE_ONLY is ignored.
constexpr PrologueRow kPrecisionPage{.reread = OnMedia::Both, .fileName = OnMedia::Both, .titleTriple = 2};
// fileName keeps its default, Preview. The preview thus has its file-name line even when only
// titles are shown, while paper gets the line only past the title-only check.
constexpr PrologueRow kDifferencePage{
    .reread = OnMedia::Both, .fileNameAfter = OnMedia::Paper, .titleTriple = 3, .titleOnly = true};
// With the reread on paper only, a preview of this page leaves MAIN_DIVISIONS out of its
// write-back at this step.
constexpr PrologueRow kResidualPage{
    .reread = OnMedia::Paper, .fileNameAfter = OnMedia::Paper, .titleTriple = 4, .titleOnly = true};
// The paper's file-name line follows the ellipse.
constexpr PrologueRow kScatterPage{.reread = OnMedia::Paper, .titleTriple = 5, .titleOnly = true};
// Without `prepare` the selection in PageStart stays empty, so the page cannot take its pairs from
// there.
constexpr PrologueRow kAllGraphsPage{.prepare = false, .reread = OnMedia::Both, .titleTriple = 6, .titleOnly = true};
constexpr PrologueRow kModulePage{.prepare = false, .fileName = OnMedia::Neither};
constexpr PrologueRow kDifferenceModulePage{
    .prepare = false, .reread = OnMedia::Preview, .fileName = OnMedia::Neither};

// PageDrawing is a plain function pointer with three parameters, so a wrapper has to supply the
// fourth argument, the line to draw.
PageWriteBack accuracyStructural(platform::Canvas& c, const PageDevice& row, const records::Session& s)
{
    return drawAccuracyPreview(c, row, s, AccuracyLine::Structural);
}

PageWriteBack accuracyRegression(platform::Canvas& c, const PageDevice& row, const records::Session& s)
{
    return drawAccuracyPreview(c, row, s, AccuracyLine::Regression);
}

std::array<PageSpec, 11> makeTable()
{
    // The rows leave `draw` empty, and the loop after them fills it. A row without a PageInputs
    // entry has zero masks, so feeds gives false for it whatever the source page.
    std::array<PageSpec, 11> table{{
        {1, W::Form12, "BUTTON55", "PRIN_PRE_1", "PRI_ZENTAI", "", true, kGraphPage, drawPage1, writeBack},
        {2, W::Form12, "BUTTON59", "PRIN_PRE_2", "PRI_SEIMITUSA", "", true, kPrecisionPage, drawPrecisionPage,
         writeBack},
        {3, W::Form12, "BUTTON56", "PRIN_PRE_3", "PRI_SANOPUROTTO", "", false, kDifferencePage, drawDifferencePage,
         writeBack},
        {4,
         W::Form12,
         "BUTTON57",
         "PRIN_PRE_4",
         "PRI_ZANSANOPUROTTO",
         "",
         false,
         kResidualPage,
         drawResidualPage,
         writeBack,
         {pages({1, 5, 6, 8}), pages({1, 5, 6, 8}), "StatResults.LS_LINE_INTERCEPT, LS_LINE_SLOPE, RESIDUAL_SD"}},
        {5,
         W::Form12,
         "BUTTON58",
         "PRIN_PRE_5",
         "PRI_SANPUZU",
         "",
         false,
         kScatterPage,
         drawScatterPage,
         writeBack,
         {0, pages({1, 5, 6, 7, 8, 10, 11}),
          "StatResults.LS_LINE_INTERCEPT, LS_LINE_SLOPE, DEMING_LINE_INTERCEPT, DEMING_LINE_SLOPE, "
          "DEMING_LINE_UNAVAILABLE"}},
        {6,
         W::Form12,
         "BUTTON61",
         "PRIN_PRE_6",
         "PRI_SUBETE_3",
         "",
         false,
         kAllGraphsPage,
         drawPage6,
         writeBack,
         {pages({1}), pages({1, 5, 6, 8}),
          "StatResults.RESIDUAL_SD; on paper also LS_LINE_INTERCEPT, LS_LINE_SLOPE, DEMING_LINE_INTERCEPT, "
          "DEMING_LINE_SLOPE"}},
        {7, W::Form14, "BUTTON64", "PRIN_PRE_7", "PRI_SEIKAKUSA_KANKEI", "SEIKAKU_KANKEI", false, kModulePage,
         accuracyStructural, writeBack},
        {8, W::Form14, "BUTTON71", "PRIN_PRE_8", "PRI_SEIKAKUSA_KAIKI", "SEIKAKU_KAIKI", false, kModulePage,
         accuracyRegression, writeBack},
        {9, W::Form14, "BUTTON65", "PRIN_PRE_9", "PRI_SANOPUROTTO_B", "SANO_PLOT", false, kDifferenceModulePage,
         PRIN_PRE_9, writeBack},
        {10, W::Form14, "BUTTON66", "PRIN_PRE_10", "PRI_ZANSANOPUROTTO_B", "ZANSA_PLOT", false, kModulePage,
         PRIN_PRE_10, writeBack},
        {11, W::Form14, "BUTTON67", "PRIN_PRE_11", "PRI_SANPUZU_B", "SANPUZU", false, kModulePage, PRIN_PRE_11,
         writeBack},
    }};
    // A page is drawn from the records, then its write-back step, and only
    // that, changes them.
    for (PageSpec& page : table)
        page.draw = [drawing = page.drawing, step = page.writeBack](platform::Canvas& c, const PageDevice& dev,
                                                                    records::Session& s) {
            // The drawing is the argument of the step, so it has finished before any record
            // changes. Both function pointers are captured by value: the table is returned from
            // here, and a reference to a local row would not outlive the call.
            step(s, drawing(c, dev, s));
        };
    return table;
}

std::array<PageSpec, 11>& slotTable()
{
    // Built on the first call, so it is ready even when another static object asks for it during
    // start-up. It is not const because ScopedPageRoutine exchanges routines in it.
    static std::array<PageSpec, 11> table = makeTable();
    return table;
}

}  // namespace

std::span<const PageSpec> pageSlots() { return slotTable(); }

PrintModules& printModules()
{
    // One object serves every call, so a module replaced through the returned reference stays
    // replaced.
    static PrintModules modules{SEIKAKU_KANKEI, SEIKAKU_KAIKI, SANO_PLOT, ZANSA_PLOT, SANPUZU};
    return modules;
}

bool feeds(int from, int to, Medium m)
{
    const PageSpec* slot = pageSlot(to);
    // The range check also protects the shift below, which is undefined for a negative or too
    // large count.
    if (!slot || from < 1 || from > 11) return false;
    // The masks belong to the receiving page: feeds(5, 4, Preview) tests bit 5 of row 4 and is
    // true, while feeds(4, 5, Preview) finds row 5 with a mask of 0 and is false.
    const std::uint16_t bits = m == Medium::Preview ? slot->inputs.preview : slot->inputs.paper;
    return (bits >> from) & 1u;
}

const PageSpec* pageSlot(int page)
{
    if (page < 1 || page > 11) return nullptr;
    return &slotTable()[std::size_t(page - 1)];
}

ScopedPageRoutine::ScopedPageRoutine(int page, PageRoutine routine) : page_(page)
{
    // An unknown page is ignored and saved_ stays empty; the destructor repeats the test so that
    // it restores nothing then.
    if (page < 1 || page > 11) return;
    // Scopes on the same page may nest: the inner one saves the outer one's routine, so they must
    // end in reverse order, as local objects do.
    saved_ = std::exchange(slotTable()[std::size_t(page - 1)].draw, std::move(routine));
}

ScopedPageRoutine::~ScopedPageRoutine()
{
    if (page_ >= 1 && page_ <= 11) slotTable()[std::size_t(page_ - 1)].draw = std::move(saved_);
}

}  // namespace present::pages
