#pragma once
// Drawings a window can hand to another canvas instead of its own surface,
// so that tests record exactly what was drawn. Each member names one drawing;
// the windows look their member up every time they draw.
#include "platform/canvas.h"

#include <array>

namespace platform {

enum class CanvasStandIn {
    CalcTables,       // the main window's per-sample table and results text
    AccuracyWindows,  // everything the accuracy and predicted-value windows paint
    GraphPasses,      // every pass of the graph window's redraws, from the cleared window on
};
// Every member, for whoever must save and restore them all.
inline constexpr std::array kCanvasStandIns{CanvasStandIn::CalcTables, CanvasStandIn::AccuracyWindows,
                                            CanvasStandIn::GraphPasses};

// The canvas in place of the drawing's surface; null: the surface itself.
Canvas* canvasStandIn(CanvasStandIn drawing);
// Null puts the surface back; returns the canvas it replaces.
Canvas* setCanvasStandIn(CanvasStandIn drawing, Canvas* canvas);

}  // namespace platform
