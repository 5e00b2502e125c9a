#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "core/stats/at_once.h"

namespace {

// Every part runs exactly once, however many parts and however often the
// work is split in a row (the helpers go from one piece of work to the
// next), and work split again inside a part runs whole too.
TEST(AtOnce, EveryPartRunsOnce)
{
    for (int round = 0; round < 200; ++round) {
        const std::size_t count = 1 + round % 17;
        std::vector<std::atomic<int>> runs(count);
        std::vector<std::atomic<int>> inner(count * 3);
        stats::atOnce(count, [&](std::size_t k) {
            ++runs[k];
            if (round % 5 == 0) stats::atOnce(3, [&](std::size_t j) { ++inner[k * 3 + j]; });
        });
        for (std::size_t k = 0; k < count; ++k) {
            ASSERT_EQ(runs[k].load(), 1) << round << " part " << k;
            if (round % 5 == 0) {
                for (std::size_t j = 0; j < 3; ++j) ASSERT_EQ(inner[k * 3 + j].load(), 1) << round;
            }
        }
    }
}

// A part that throws does not stop the others; the first part's exception
// in the parts' order comes out once all have ended.
TEST(AtOnce, AFailedPartIsThrownAfterAllEnded)
{
    std::vector<std::atomic<int>> runs(6);
    try {
        stats::atOnce(6, [&](std::size_t k) {
            ++runs[k];
            if (k == 2 || k == 4) throw std::runtime_error("part " + std::to_string(k));
        });
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "part 2");
    }
    for (const auto& r : runs) EXPECT_EQ(r.load(), 1);
}

TEST(AtOnce, PartsCoverTheItemsInOrder)
{
    for (const std::size_t n : {0u, 1u, 7u, 40000u})
        for (const std::size_t parts : {1u, 3u, 8u}) {
            EXPECT_EQ(stats::partStart(n, parts, 0), 0u);
            EXPECT_EQ(stats::partStart(n, parts, parts), n);
            for (std::size_t k = 0; k < parts; ++k)
                EXPECT_LE(stats::partStart(n, parts, k), stats::partStart(n, parts, k + 1));
        }
    EXPECT_EQ(stats::partsFor(100, 4096, 8), 1u);
    EXPECT_LE(stats::partsFor(40000, 4096, 8), 8u);
}

}  // namespace
