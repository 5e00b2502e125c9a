// The graph window's outlier rejection: the pairs the difference plot
// screened are taken out and the whole window is drawn again without them.
#include "windows/graph/graph_redraw.h"
#include "windows/graph/graph_steps.h"
#include "platform/busy_pointer.h"
#include "windows/graph/graph_window.h"
#include "present/hover.h"
#include "present/main_window.h"
#include "platform/dialogs.h"

namespace windows::graph {

using present::unloadHoverPopup;

void BUTTON26_ON(GraphForm& g)
{
    if (!g.control("BUTTON26").enabled()) return;
    unloadHoverPopup(g.m);
    FORM2_SCALE_CHECK(g, {false, true, EmptiedEntries::Difference});
    const platform::Answer go = platform::msgBox(&g,
                                                 "  外れ値を棄却して、再計算、再描画します。    \r\n\r\n"
                                                 "  よろしいですか？     ",
                                                 "外れ値棄却", platform::Buttons::YesNo, platform::Icon::Question);
    if (go != platform::Answer::Yes) return;
    {
        platform::BusyPointer busy(g);
        if (!GAMEN_2_HAZU(g)) return;
    }
    if (loaded(g)) g.control("BUTTON43").setEnabled(true);
}

}  // namespace windows::graph
