// The busy pointer guard: whatever way the work ends, the window's pointer is
// the arrow again.
#include "platform/busy_pointer.h"
#include "test_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

using platform::BusyPointer;

namespace {

// Reads the cursor set on the window itself, so an application-wide override cursor would not show
// here.
bool busy(const platform::FormWindow& w) { return w.cursor().shape() == Qt::WaitCursor; }

TEST(BusyPointer, EveryWayOutOfTheWorkGivesTheArrowBack)
{
    TestForm f;
    platform::FormWindow& w = *f.w;
    bool busyInside = false;
    struct Way {
        const char* name;
        std::function<void(platform::BusyPointer&)> end;
    };
    const Way ways[] = {
        {"a return", [](platform::BusyPointer&) {}},
        {"error", [](platform::BusyPointer&) { throw std::runtime_error("write failed"); }},
        {"released before a message",
         [&](platform::BusyPointer& g) {
             g.release();
             busyInside = busy(w);
         }},
        {"shared ending",
         [&](platform::BusyPointer&) {
             platform::normalPointer(w);
             busyInside = busy(w);
         }},
    };
    for (const Way& way : ways) {
        busyInside = true;
        // The guard lives inside the try block, so the throw in "error" destroys it before the
        // handler is entered, and the check after the block sees the pointer as the destructor
        // left it.
        try {
            platform::BusyPointer guard(w);
            EXPECT_TRUE(busy(w)) << way.name;
            way.end(guard);
        } catch (const std::runtime_error&) {
        }
        EXPECT_FALSE(busy(w)) << way.name;
    }
    EXPECT_FALSE(busyInside);  // the early releases took effect at once
}

TEST(BusyPointer, AnInnerGuardHasTheLastWordAsThePointerItselfDoes)
{
    TestForm f;
    platform::BusyPointer outer(*f.w);
    {
        // Guards do not count their nesting: the end of this one brings the arrow back although
        // the outer guard is still alive.
        platform::BusyPointer inner(*f.w);
    }
    EXPECT_FALSE(busy(*f.w));
}

TEST(BusyPointer, AWindowClosedDuringTheWorkIsLeftAlone)
{
    TestForm f;
    // Held by pointer so that its destructor runs at a chosen point, after the window is gone.
    auto guard = std::make_unique<platform::BusyPointer>(*f.w);
    f.w.reset();
    guard.reset();  // must not touch the deleted window
    // No window is left to ask, so the test passes by getting here without a crash.
    SUCCEED();
}

}  // namespace
