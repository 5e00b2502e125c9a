#pragma once
// Shared by the tests of the graph pages (1 and 6): a session as the graph
// window leaves it and a recording canvas of either medium.
#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "present/pages/page_device.h"
#include "present/pages/page_slots.h"
#include "core/records/session.h"
#include "support/app_environment.h"
#include "support/app_fixture.h"
#include "support/recorded_canvas.h"
#include "support/session_builder.h"

namespace graph_pages_testing {

using namespace korvel::testing;

using platform::DrawOp;
using present::pages::Medium;

// A session as the graph window leaves it: pairs on 0..100, the scale copies
// of its print button, precision mode, every option of the page on.
inline records::Session session(const std::vector<std::array<double, 2>>& pairs, const std::string& folder)
{
    return presets::graphWindowPrint(pairs, folder);
}

inline std::vector<std::array<double, 2>> fourPairs() { return {{20, 19}, {40, 40}, {60, 60}, {80, 80}}; }

struct Drawn {
    platform::RecordingCanvas canvas;
    explicit Drawn(Medium m) : canvas(korvel::testing::pageRecorder(m, platform::Unit::ThousandthInch))
    {
        canvas.keepFaceForTurnedText(true);
    }
};

// Draws one page routine through the page's row of the medium.
inline std::unique_ptr<Drawn> drawWith(const present::pages::PageRoutine& routine, int page, records::Session& s,
                                       Medium m)
{
    auto d = std::make_unique<Drawn>(m);
    routine(d->canvas, present::pages::pageDevice(page, m, s.report), s);
    return d;
}

// A fixture with a folder of its own for the side files a test writes.
class PageTest : public ::testing::Test {
protected:
    korvel::testing::PlatformHarness harness;
    QTemporaryDir dir;
    std::string folder() const { return dir.path().toStdString(); }
};

}  // namespace graph_pages_testing
