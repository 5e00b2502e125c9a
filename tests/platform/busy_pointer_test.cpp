// The busy pointer guard: whatever way the work ends, the window's pointer is
// the arrow again.
#include "platform/busy_pointer.h"
#include "test_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

bool busy(const plat::FormWindow& w) { return w.cursor().shape() == Qt::WaitCursor; }

TEST(BusyPointer, EveryWayOutOfTheWorkGivesTheArrowBack) {
    TestForm f;
    plat::FormWindow& w = *f.w;
    bool busyInside = false;
    struct Way {
        const char* name;
        std::function<void(plat::BusyPointer&)> end;
    };
    const Way ways[] = {
        {"a return", [](plat::BusyPointer&) {}},
        {"error", [](plat::BusyPointer&) { throw std::runtime_error("write failed"); }},
        {"released before a message", [&](plat::BusyPointer& g) {
             g.release();
             busyInside = busy(w);
         }},
        {"shared ending", [&](plat::BusyPointer&) {
             plat::normalPointer(w);
             busyInside = busy(w);
         }},
    };
    for (const Way& way : ways) {
        busyInside = true;
        try {
            plat::BusyPointer guard(w);
            EXPECT_TRUE(busy(w)) << way.name;
            way.end(guard);
        } catch (const std::runtime_error&) {
        }
        EXPECT_FALSE(busy(w)) << way.name;
    }
    EXPECT_FALSE(busyInside);  // the early releases took effect at once
}

TEST(BusyPointer, AnInnerGuardHasTheLastWordAsThePointerItselfDoes) {
    TestForm f;
    plat::BusyPointer outer(*f.w);
    {
        plat::BusyPointer inner(*f.w);
    }
    EXPECT_FALSE(busy(*f.w));
}

TEST(BusyPointer, AWindowClosedDuringTheWorkIsLeftAlone) {
    TestForm f;
    auto guard = std::make_unique<plat::BusyPointer>(*f.w);
    f.w.reset();
    guard.reset();  // must not touch the deleted window
    SUCCEED();
}

}  // namespace
