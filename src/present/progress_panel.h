#pragma once
// The two panels at the top of the main window that long commands report in:
// the message panel with the progress text, the indicator panel with its 20
// blocks, the completion text; TIMER1 brings back the idle panels.
#include <QRect>

#include <array>
#include <functional>
#include <optional>

#include "platform/busy_pointer.h"
#include "platform/long_work.h"

namespace platform {
class Canvas;
}

namespace present {

class MainWindow;

enum class Progress { Calculation, PasteOneColumn, PasteTwoColumns, Open };
// The message panel with the progress text of the command, the indicator
// panel empty.
void PROGRESS_TEXT(MainWindow&, Progress);
// Shows blocks 1..blocks (cheap when called on every pass of a loop);
// 0 paints the indicator panel empty.
void PROGRESS_BLOCKS(MainWindow&, int blocks);
void PROGRESS_COMPLETE(MainWindow&);
void PROGRESS_IDLE(MainWindow&);  // the idle panels at once (what TIMER1 draws)

// One long command of the main window, for its whole span: user input held
// back with the busy pointer (and, where the command asks, the main window's
// own busy pointer), the caller's text, the indicator's blocks by the one
// rule, and the Z key. Everything it holds is given back however the command
// ends.
class ProgressPanel {
public:
    enum class Pointer {
        Program,          // the program's busy pointer only
        ProgramAndWindow  // also the main window's own, which a refusal gives back early
    };

    explicit ProgressPanel(MainWindow& m, Pointer pointer = Pointer::Program);
    ProgressPanel(const ProgressPanel&) = delete;
    ProgressPanel& operator=(const ProgressPanel&) = delete;

    // The one rule from work done to blocks: block k shows once `done` passes
    // (k - 1) / 20 of `total`; nothing before any work, all 20 from the whole
    // on. 0 when there is nothing to measure (total <= 0).
    static int blocksFor(long long done, long long total);
    static int blocksForPercent(int percent) { return blocksFor(percent, 100); }

    // The caller's progress text with the indicator empty.
    void showText(Progress who);
    // Blocks 1..blocks; true when the count differs from the last one asked
    // for (only then is the panel touched).
    bool showBlocks(int blocks);
    // Blocks for `done` of `total`; a share that keeps the count asked for
    // last costs a comparison (loops call it on every pass).
    bool showShare(long long done, long long total)
    {
        if (total == shareTotal_ && done >= shareFrom_ && done < shareTo_) return false;
        return showNewShare(done, total);
    }
    // All 20 blocks, whatever was asked for before.
    void full();
    // The indicator empty; the next count asked for counts as new.
    void empty();

    // Lets repaints through and looks at the Z key; once it was pressed the
    // answer stays true. `beforeEvents` draws what should be seen first.
    bool cancelRequested() { return cancelled_ || (cancelled_ = platform::pumpForCancel()); }
    bool cancelRequested(const std::function<void()>& beforeEvents);
    // For loops that report a percentage on every pass: the blocks, and the
    // Z key whenever their count changes and every 512 passes in between.
    bool poll(int percent);
    bool cancelled() const { return cancelled_; }

    // The main window's own busy pointer back now (before a refusal's
    // message); input stays held until the command ends.
    void releasePointer();

private:
    MainWindow& m_;
    platform::LongWork work_;
    std::optional<platform::BusyPointer> windowPointer_;
    bool showNewShare(long long done, long long total);
    int last_ = -1;
    // The shares [shareFrom_, shareTo_) of shareTotal_ give the count
    // asked for last; none before a share was asked for.
    long long shareTotal_ = 0, shareFrom_ = 0, shareTo_ = 0;
    unsigned calls_ = 0;
    bool cancelled_ = false;
};

// TIMER1 tick: the idle panels, then the timer stops.
void TIMER1_TIMER(MainWindow&);

// The message panel and the indicator panel, corners included. Each of their
// drawings paints its panel whole, its background first, whatever stood there.
std::array<QRect, 2> progressPanelAreas();

// The same panels on any canvas, so they can be recorded.
void drawProgressText(platform::Canvas&, Progress who);
void drawIndicatorPanel(platform::Canvas&);
void drawIdlePanels(platform::Canvas&);
void drawCompletePanel(platform::Canvas&);

}  // namespace present
