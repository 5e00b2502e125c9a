// The two panels at the top of the main window that long commands report in:
// the message panel (300,41)-(580,61) and the indicator panel (583,41)-(851,61)
// with its 20 green blocks. TIMER1 brings back their idle look.
#include <algorithm>
#include <limits>

#include "present/main_window.h"
#include "present/progress_panel.h"
#include "present/plot/bevel.h"
#include "present/plot/monitor_plot.h"
#include "present/plot/palette.h"

namespace present {

using platform::Colour;
namespace pal = platform::pal;

namespace {

constexpr int kBlocks = 20;

struct ProgressRow {
    Progress who;
    const char* text;
    double size;
    double x, y;  // the gray face; the white copy one pixel right and below
};

const ProgressRow kProgressRows[] = {
    {Progress::Calculation, " 計算中です( [Ｚ]keyでキャンセル )", 13, 302, 45},
    {Progress::PasteOneColumn, "データを貼り付け中([Z]keyでキャンセル)", 13, 305, 46},
    {Progress::PasteTwoColumns, "データを貼り付け中([Z]keyでキャンセル)", 12, 305, 46},
    {Progress::Open, "ファイルを読み込み中([Z]･keyでｷｬﾝｾﾙ)。", 13, 302, 45},
};

// A panel filled whole in the window's colour, sunken.
void panel(platform::Canvas& c, const QRect& r)
{
    present::plot::sunkenPanel(c, r.left(), r.top(), r.right(), r.bottom(), present::plot::windowColour());
}

void messagePanel(platform::Canvas& c) { panel(c, progressPanelAreas()[0]); }

void indicatorPanel(MainWindow& m)
{
    drawIndicatorPanel(m.canvas());
    m.progressBlocksShown = 0;
}

// A panel text in italic 16 pixels, white shadow one pixel right and below.
void panelCaption(platform::Canvas& c, const QString& text, Colour face)
{
    c.setFont(present::plot::mincho(), 16, false, true);
    present::plot::etchedText(c, 374, 43, text, face);
    c.setItalic(false);
}

double blockLeft(int i) { return 588 + 13 * (i - 1); }

// True when block i is on the surface as it was drawn (something may have
// painted the panel over since).
bool blockShown(MainWindow& m, int i)
{
    const QImage& img = m.surface();
    const QPoint p(int(blockLeft(i)) + 5, 51);
    return img.valid(p) && QColor(img.pixel(p)) == QColor(0, 128, 0);
}

}  // namespace

void drawProgressText(platform::Canvas& c, Progress who)
{
    const ProgressRow* row = &kProgressRows[0];
    for (const auto& r : kProgressRows)
        if (r.who == who) row = &r;
    messagePanel(c);
    c.setFont(present::plot::mincho(), row->size);
    present::plot::etchedText(c, row->x, row->y, QString::fromUtf8(row->text), present::plot::palette::gray());
    drawIndicatorPanel(c);
}

std::array<QRect, 2> progressPanelAreas()
{
    return {QRect(QPoint(300, 41), QPoint(580, 61)), QRect(QPoint(583, 41), QPoint(851, 61))};
}

void drawIndicatorPanel(platform::Canvas& c) { panel(c, progressPanelAreas()[1]); }

void drawCompletePanel(platform::Canvas& c)
{
    messagePanel(c);
    panelCaption(c, QStringLiteral(" *** Complete ***"), present::plot::rgb::blue());
}

void drawIdlePanels(platform::Canvas& c)
{
    messagePanel(c);
    panelCaption(c, QStringLiteral("*** indicator ***"), present::plot::palette::gray());
    c.setTextColour(present::plot::palette::black());
    drawIndicatorPanel(c);
}

void PROGRESS_TEXT(MainWindow& m, Progress who)
{
    drawProgressText(m.canvas(), who);
    m.progressBlocksShown = 0;
}

void PROGRESS_BLOCKS(MainWindow& m, int blocks)
{
    if (blocks <= 0) {
        indicatorPanel(m);
        return;
    }
    blocks = std::min(blocks, kBlocks);
    int shown = m.progressBlocksShown;
    // Long loops ask on every pass; only new blocks cost a drawing.
    if (shown > 0 && !blockShown(m, shown)) shown = 0;
    if (blocks <= shown) return;
    platform::Canvas& c = m.canvas();
    const Colour green = present::plot::palette::green();
    for (int i = shown + 1; i <= blocks; ++i) c.fillBox(blockLeft(i), 44, blockLeft(i) + 10, 58, green, green);
    m.progressBlocksShown = blocks;
}

void PROGRESS_COMPLETE(MainWindow& m) { drawCompletePanel(m.canvas()); }

void PROGRESS_IDLE(MainWindow& m)
{
    drawIdlePanels(m.canvas());
    m.progressBlocksShown = 0;
}

ProgressPanel::ProgressPanel(MainWindow& m, Pointer pointer) : m_(m)
{
    if (pointer == Pointer::ProgramAndWindow) windowPointer_.emplace(m);
}

int ProgressPanel::blocksFor(long long done, long long total)
{
    if (total <= 0 || done <= 0) return 0;
    if (done >= total) return kBlocks;
    // Rounded up, in whole numbers so that a share on a block's edge never
    // lands on the wrong side of it; done < total, so done * 20 + total
    // stays within 64 bits below this.
    constexpr long long kPlain = std::numeric_limits<long long>::max() / (kBlocks + 1);
    if (total <= kPlain) return static_cast<int>((done * kBlocks + total - 1) / total);
    const __int128 scaled = static_cast<__int128>(done) * kBlocks;
    return static_cast<int>((scaled + total - 1) / total);
}

namespace {

// The least share of `total` that shows more than `blocks` blocks.
long long firstShareAbove(int blocks, long long total)
{
    if (blocks >= kBlocks) return std::numeric_limits<long long>::max();
    // blocksFor(done) > blocks exactly when done * 20 > blocks * total.
    return static_cast<long long>(static_cast<__int128>(blocks) * total / kBlocks) + 1;
}

}  // namespace

bool ProgressPanel::showNewShare(long long done, long long total)
{
    const int blocks = blocksFor(done, total);
    const bool changed = showBlocks(blocks);
    if (total > 0) {
        shareTotal_ = total;
        shareFrom_ = blocks == 0 ? std::numeric_limits<long long>::min() : firstShareAbove(blocks - 1, total);
        shareTo_ = firstShareAbove(blocks, total);
    }
    return changed;
}

void ProgressPanel::showText(Progress who)
{
    PROGRESS_TEXT(m_, who);
    last_ = -1;
    shareTotal_ = 0;
}

bool ProgressPanel::showBlocks(int blocks)
{
    blocks = std::clamp(blocks, 0, kBlocks);
    if (blocks == last_) return false;
    last_ = blocks;
    shareTotal_ = 0;
    PROGRESS_BLOCKS(m_, blocks);
    return true;
}

void ProgressPanel::full()
{
    PROGRESS_BLOCKS(m_, kBlocks);
    last_ = kBlocks;
    shareTotal_ = 0;
}

void ProgressPanel::empty()
{
    PROGRESS_BLOCKS(m_, 0);
    last_ = -1;
    shareTotal_ = 0;
}

bool ProgressPanel::cancelRequested(const std::function<void()>& beforeEvents)
{
    return cancelled_ || (cancelled_ = platform::pumpForCancel(beforeEvents));
}

bool ProgressPanel::poll(int percent)
{
    const bool changed = showBlocks(blocksForPercent(percent));
    if (changed || (++calls_ & 511u) == 0) cancelRequested();
    return cancelled_;
}

void ProgressPanel::releasePointer() { windowPointer_.reset(); }

void TIMER1_TIMER(MainWindow& m)
{
    PROGRESS_IDLE(m);
    m.timer("TIMER1").setEnabled(false);
}

}  // namespace present
