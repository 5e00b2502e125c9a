#include "report/accuracy/accuracy_pages.h"

#include "report/accuracy/accuracy_page.h"
#include "report/page_slots.h"
#include "report/print_params.h"

namespace report {

namespace {

// A slot or module already filled (a stand-in a test put there, or an
// earlier start-up) keeps what it holds.
void installPage(int page, PageRoutine routine)
{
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
    // Each page adds its two lines here as it is built:
    //   installPage(n, <page routine>);
    //   installModule(printModules().<MODULE>, <print module>);
    installPage(7, [](plat::Canvas& c, const PageDevice& row, korvel::Session& s) {
        drawAccuracyPreview(c, row, s, AccuracyLine::Structural);
    });
    installModule(printModules().SEIKAKU_KANKEI, SEIKAKU_KANKEI);
    installPage(8, [](plat::Canvas& c, const PageDevice& row, korvel::Session& s) {
        drawAccuracyPreview(c, row, s, AccuracyLine::Regression);
    });
    installModule(printModules().SEIKAKU_KAIKI, SEIKAKU_KAIKI);
}

}  // namespace report
