#include "report/accuracy/accuracy_pages.h"

#include "report/accuracy/accuracy_page.h"
#include "report/page_slots.h"
#include "report/print_params.h"

namespace report {

void installAccuracyPages()
{
    // Each page adds its two lines here as it is built:
    //   installPageRoutine(n, <page routine>);
    //   printModules().<MODULE> = <print module>;
    installPageRoutine(7, [](plat::Canvas& c, const PageDevice& row, korvel::Session& s) {
        drawAccuracyPreview(c, row, s, AccuracyLine::Structural);
    });
    printModules().SEIKAKU_KANKEI = SEIKAKU_KANKEI;
    installPageRoutine(8, [](plat::Canvas& c, const PageDevice& row, korvel::Session& s) {
        drawAccuracyPreview(c, row, s, AccuracyLine::Regression);
    });
    printModules().SEIKAKU_KAIKI = SEIKAKU_KAIKI;
}

}  // namespace report
