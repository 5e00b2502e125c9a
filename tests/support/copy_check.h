#pragma once
// What a COPY of a graph window's plot may hold: its graph and nothing of
// the window around it. The heading over the scatter diagram stands just
// above the scatter's area with its descenders inside it; a copy is the
// same however the heading is drawn, and below the heading's rows it is the
// window's area pixel for pixel (the covers over the graph window's option
// frames aside).
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/form_window.h"
#include "platform/system.h"
#include "present/copy/copy_picture.h"
#include "present/plot/graph_frame.h"

namespace korvel::testing {

// `copy` makes the copy of `source` as the user does (the COPY button, Yes)
// and returns the picture from the clipboard.
inline void expectCopyHoldsOnlyItsGraph(platform::FormWindow& w, int source, const std::function<QImage()>& copy)
{
    SCOPED_TRACE("copy source " + std::to_string(source));
    const QImage window = w.surface().copy();
    const QImage asDrawn = copy();
    {
        platform::SurfaceCanvas c(w.surface());
        present::plot::drawScatterHeading(c, platform::Colour::fromRgb(qRgb(255, 0, 255)),
                                          platform::Colour::fromRgb(qRgb(0, 255, 0)));
        c.flush();
    }
    EXPECT_EQ(copy(), asDrawn);
    w.surface() = window;

    // The heading's cell ends at row 57.
    const present::copy::CopySource& row = *present::copy::copySource(source);
    const auto covered = [&](QPoint at) {
        return row.coversOptionFrames && ((at.x() <= 15 && at.y() >= 460 && at.y() <= 480) ||
                                          (at.x() >= 370 && at.x() <= 510 && at.y() >= 490 && at.y() <= 635));
    };
    int differing = 0;
    const QRect area = row.content.intersected(window.rect());
    for (int y = std::max(area.top(), 58); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QPoint at = QPoint(x, y) - row.content.topLeft() + row.at;
            if (!covered(at) && asDrawn.pixel(at) != window.pixel(x, y)) ++differing;
        }
    EXPECT_EQ(differing, 0);
}

// The same for each COPY button of a window and the source it copies;
// `click` clicks the button as the user does, and the question is answered
// Yes.
inline void expectEachCopyHoldsOnlyItsGraph(platform::FormWindow& w,
                                            std::initializer_list<std::pair<const char*, int>> buttons,
                                            const std::function<void(const char*)>& click)
{
    for (const auto& [button, source] : buttons)
        expectCopyHoldsOnlyItsGraph(w, source, [&, button = button] {
            platform::dialogScript().answers = {platform::Answer::Yes};
            click(button);
            return platform::clipboardImage();
        });
}

}  // namespace korvel::testing
