/*
 * Hooks the accuracy pages into the two report tables, the slot table for previews and the module
 * table for printing. The helpers fill empty entries and leave others, so a second run changes
 * nothing.
 */
#include "report/accuracy/accuracy_pages.h"

#include "report/accuracy/accuracy_page.h"
#include "report/accuracy/plot_page_entries.h"
#include "report/page_slots.h"
#include "report/print_params.h"

namespace report {

namespace {

// A slot or module already filled (a stand-in a test put there, or an
// earlier start-up) keeps what it holds.
void installPage(int page, PageRoutine routine)
{
    // A page for which pageSlot gives null is passed over without notice.
    const PageSlot* slot = pageSlot(page);
    if (slot && !slot->draw) installPageRoutine(page, std::move(routine));
}

template <class Module, class Entry>
void installModule(Module& module, Entry entry)
{
    if (!module) module = entry;
}

}  // namespace

void installAccuracyPages()
{
    // Pages 7 and 8 share drawAccuracyPreview and differ in the line kind their lambda passes;
    // pages 9 to 11 bring a routine of their own.
    installPage(7, [](plat::Canvas& c, const PageDevice& row, korvel::Session& s) {
        drawAccuracyPreview(c, row, s, AccuracyLine::Structural);
    });
    installModule(printModules().SEIKAKU_KANKEI, SEIKAKU_KANKEI);
    installPage(8, [](plat::Canvas& c, const PageDevice& row, korvel::Session& s) {
        drawAccuracyPreview(c, row, s, AccuracyLine::Regression);
    });
    installModule(printModules().SEIKAKU_KAIKI, SEIKAKU_KAIKI);
    installPage(9, PRIN_PRE_9);
    installPage(10, PRIN_PRE_10);
    installPage(11, PRIN_PRE_11);
    installModule(printModules().SANO_PLOT, SANO_PLOT);
    installModule(printModules().ZANSA_PLOT, ZANSA_PLOT);
    installModule(printModules().SANPUZU, SANPUZU);
}

}  // namespace report
