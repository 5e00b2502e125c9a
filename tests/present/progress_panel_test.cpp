// The progress panel of a long command: the one rule from work done to
// blocks, the blocks it draws, the Z key as the command sees it, and what it
// holds given back however the command ends.
#include <QApplication>

#include <climits>
#include <stdexcept>

#include "present/progress_panel.h"
#include "platform/long_work.h"
#include "support/app_fixture.h"

namespace {

using present::ProgressPanel;

TEST(ProgressRule, BlocksForWorkDone)
{
    struct Case {
        long long done, total;
        int blocks;
    };
    const Case cases[] = {
        // A table laid out by hand.
        // clang-format off
        {0, 100, 0},   {1, 100, 1},     {5, 100, 1},    {6, 100, 2},     {50, 100, 10},
        {95, 100, 19}, {96, 100, 20},   {100, 100, 20}, {150, 100, 20},  {-5, 100, 0},
        {1, 0, 0},     {1, -3, 0},      {1, 80000, 1},  {79999, 80000, 20},
        // clang-format on
        // A block's edge on a share that is not a whole percentage.
        {3, 60, 1},
        {4, 60, 2},
        // Sizes far beyond any file: no overflow.
        {LLONG_MAX / 2, LLONG_MAX, 10},
        {LLONG_MAX / 2 + 1, LLONG_MAX, 11},
        {LLONG_MAX - 1, LLONG_MAX, 20},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProgressPanel::blocksFor(c.done, c.total), c.blocks) << c.done << "/" << c.total;
}

// The commands showed their blocks by rules of their own before; the one rule
// must give the same count at every point they reach.
TEST(ProgressRule, SameBlocksAsThePasteAndTheOpenAlwaysShowed)
{
    for (int percent = -10; percent <= 120; ++percent) {
        int paste = 0;  // block k + 1 once the percentage passes 5k
        for (int k = 0; k < 20; ++k)
            if (5 * k < percent) ++paste;
        EXPECT_EQ(ProgressPanel::blocksForPercent(percent), paste) << percent;
    }
    for (int n : {1, 7, 10, 199, 40000})
        for (int t = 1; t <= 200; ++t)
            EXPECT_EQ(ProgressPanel::blocksFor(t, 2LL * n), std::min(20, (10 * t + n - 1) / n)) << n << " " << t;
}

class ProgressPanelTest : public korvel::testing::AppFixture {
protected:
    QRgb block(int i) { return w->surface().pixel(588 + 13 * (i - 1) + 5, 51) | 0xFF000000u; }
    static constexpr QRgb kGreen = 0xFF008000, kBeige = 0xFFECE9D8;
};

TEST_F(ProgressPanelTest, DrawsTheShareOfTheWorkAsBlocks)
{
    auto& m = open();
    ProgressPanel panel(m);
    panel.showText(present::Progress::Open);
    EXPECT_TRUE(panel.showShare(300, 1000));  // 30 %: six blocks
    EXPECT_EQ(block(6), kGreen);
    EXPECT_EQ(block(7), kBeige);
    EXPECT_FALSE(panel.showShare(299, 1000));  // the same count: nothing new
    panel.empty();
    EXPECT_EQ(block(1), kBeige);
    panel.full();
    EXPECT_EQ(block(20), kGreen);
}

// A share that keeps the count is answered without the rule: it must still
// tell every change, on each side of every block's edge, up and down, with
// the total changed and the count set in between by other calls.
TEST_F(ProgressPanelTest, TellsEveryNewCountOfShares)
{
    auto& m = open();
    ProgressPanel panel(m);
    panel.showText(present::Progress::Open);
    int shown = -1;
    auto expectShare = [&](long long done, long long total) {
        const int blocks = ProgressPanel::blocksFor(done, total);
        EXPECT_EQ(panel.showShare(done, total), blocks != shown) << done << "/" << total;
        shown = blocks;
    };
    // Beyond the largest total the count stays at the largest.
    auto past = [](long long at, long long by) {
        long long r = 0;
        return __builtin_add_overflow(at, by, &r) ? LLONG_MAX : r;
    };
    for (long long total : {1LL, 7LL, 60LL, 80000LL, LLONG_MAX}) {
        for (int k = 0; k <= 20; ++k) {
            const long long edge = static_cast<long long>(static_cast<__int128>(total) * k / 20);
            for (long long done : {edge - 1, edge, past(edge, 1)}) expectShare(done, total);
        }
        for (long long done : {total, past(total, 5), total / 2, total / 2, 0LL, -1LL, total / 3}) expectShare(done, total);
    }
    expectShare(30, 100);
    expectShare(30, 1000);  // the same share of another total
    panel.showBlocks(9);
    shown = 9;
    expectShare(30, 100);
    panel.empty();
    shown = -1;
    expectShare(30, 100);
    panel.full();
    shown = 20;
    expectShare(30, 100);
}

TEST_F(ProgressPanelTest, LooksAtTheZKeyWhenTheBlocksChangeAndEvery512Passes)
{
    auto& m = open();
    int looks = 0;
    bool pressed = false;
    harness.cancelWhen([&] {
        ++looks;
        return pressed;
    });
    ProgressPanel panel(m);
    EXPECT_FALSE(panel.poll(0));  // the first count is new
    EXPECT_EQ(looks, 1);
    for (int i = 0; i < 511; ++i) panel.poll(0);
    EXPECT_EQ(looks, 1);
    panel.poll(0);  // the 512th pass without a new block
    EXPECT_EQ(looks, 2);
    panel.poll(5);  // still one block: 0 % showed none, 5 % shows the first
    EXPECT_EQ(looks, 3);
    panel.poll(5);
    EXPECT_EQ(looks, 3);

    pressed = true;
    EXPECT_TRUE(panel.poll(6));
    // Once seen, the cancel stays: the caller may ask again later in the
    // command, after the key is up.
    pressed = false;
    EXPECT_TRUE(panel.cancelled());
    EXPECT_TRUE(panel.cancelRequested());
    EXPECT_TRUE(panel.poll(7));
}

TEST_F(ProgressPanelTest, GivesInputAndPointersBackHoweverTheCommandEnds)
{
    auto& m = open();
    auto windowBusy = [&] { return m.cursor().shape() == Qt::WaitCursor; };
    try {
        ProgressPanel panel(m, ProgressPanel::Pointer::ProgramAndWindow);
        EXPECT_TRUE(platform::inputHeldBack());
        EXPECT_TRUE(windowBusy());
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        panel.releasePointer();  // a refusal speaks with the arrow over the window
        EXPECT_FALSE(windowBusy());
        EXPECT_TRUE(platform::inputHeldBack());
        throw std::runtime_error("failed in the middle");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(platform::inputHeldBack());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(windowBusy());

    {
        ProgressPanel panel(m, ProgressPanel::Pointer::ProgramAndWindow);
    }
    EXPECT_FALSE(windowBusy());
    EXPECT_FALSE(platform::inputHeldBack());
}

}  // namespace
