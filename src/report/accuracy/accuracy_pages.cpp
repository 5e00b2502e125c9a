#include "report/accuracy/accuracy_pages.h"

#include "report/page_slots.h"
#include "report/print_params.h"

namespace report {

void installAccuracyPages()
{
    // Each page adds its two lines here as it is built:
    //   installPageRoutine(n, <page routine>);
    //   printModules().<MODULE> = <print module>;
}

}  // namespace report
