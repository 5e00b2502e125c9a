/*
 * Keeps one canvas pointer per drawing in a table that starts all null and is indexed by the
 * enum's value.
 */
#include "platform/canvas_stand_in.h"

#include <utility>

namespace platform {

namespace {
// Sized by kCanvasStandIns, so a member left out of that list could index past the end.
std::array<Canvas*, kCanvasStandIns.size()> g_standIns{};
}  // namespace

Canvas* canvasStandIn(CanvasStandIn drawing) { return g_standIns[static_cast<std::size_t>(drawing)]; }

Canvas* setCanvasStandIn(CanvasStandIn drawing, Canvas* canvas)
{
    return std::exchange(g_standIns[static_cast<std::size_t>(drawing)], canvas);
}

}  // namespace platform
