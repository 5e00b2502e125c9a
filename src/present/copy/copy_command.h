#pragma once
// The COPY commands: the two graph windows' three plots and the preview
// windows' shown page go to the clipboard as one picture. One command for
// every button, parameterised by its row; each window's installer registers
// its buttons with its own scale check.
#include <functional>

#include "platform/canvas.h"
#include "platform/form_window.h"
#include "core/records/session.h"

namespace present::copy {

using records::Session;

struct CopyRow {
    int row;                // 1..8
    const char* button;     // "BUTTON46" ...
    const char* firstLine;  // of the question
    bool storesTitle;       // the graph window keeps EDIT17 as the chart title
    int source;             // AppState.COPY_SOURCE
};
// Null outside 1..8.
const CopyRow* copyRow(int row);

// The window's scale check before the question; false ends the command (the
// check has told the user and tidied up). Empty: no check.
using CopyCheck = std::function<bool()>;

// Asks, then empties the clipboard, stores the chart title (graph window),
// brings the window to the top, sets COPY_SOURCE and puts the picture on the
// clipboard. `canvas` is the window's drawing canvas, flushed before its
// image is copied (null: nothing to flush).
void copyCommand(platform::FormWindow& w, platform::Canvas* canvas, Session& s, int row, const CopyCheck& check);

// The picture of COPY_SOURCE from `source`'s persistent image, put on the
// clipboard at its own size. Nothing for a source outside 1..8.
void FORM10_START(Session& s, platform::FormWindow& source, platform::Canvas* canvas);

// Registers BUTTON<n>_ON of `row` on `w`.
void installCopyButton(platform::FormWindow& w, Session& s, int row, CopyCheck check,
                       std::function<platform::Canvas*()> canvas = {});

}  // namespace present::copy
