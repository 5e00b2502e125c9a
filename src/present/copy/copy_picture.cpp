/*
 * Composes the clipboard picture in layers on a fixed white area: panel, window pixels,
 * corrections over those pixels, then the title. Each layer paints over the one before, so their
 * order matters. A table row describes each source, and an empty panel size marks a preview, which
 * takes the window pixels alone. The finished area is then cut to the part in use.
 */
#include "present/copy/copy_picture.h"

#include <QPainter>

#include <array>
#include <cmath>

#include "core/numeric/cp932.h"
#include "core/numeric/text.h"
#include "platform/canvas.h"
#include "present/plot/graph_frame.h"
#include "present/plot/palette.h"

namespace present::copy {

namespace {

using platform::Colour;

// Source n stands at index n - 1. The content must fit its panel: source 1 places 195 rows from y
// = 20, so they end at 214, inside the panel's 245.
const std::array<CopySource, 8> kSources{{
    {1, QRect(0, 150, 430, 195), QPoint(0, 20), QSize(430, 245)},
    {2, QRect(0, 485, 430, 201), QPoint(0, 20), QSize(430, 251)},
    {3, QRect(520, 54, 490, 640), QPoint(0, 20), QSize(520, 675), true, true},
    {4, QRect(0, 65, 430, 201), QPoint(0, 20), QSize(430, 251)},
    {5, QRect(0, 410, 430, 201), QPoint(0, 20), QSize(430, 251)},
    {6, QRect(514, 54, 508, 640), QPoint(0, 20), QSize(508, 675), false, true},
    {7, QRect(), QPoint(0, 0), QSize()},
    {8, QRect(), QPoint(0, 0), QSize()},
}};

// White runs that round the panel's corners, by row from the edge.
constexpr std::array<int, 18> kCornerRuns{20, 17, 14, 11, 9, 7, 7, 6, 5, 4, 4, 3, 3, 2, 2, 1, 1, 1};

// The size names the far corner, so the outline runs along x = w and y = h, one pixel past a w by
// h area; copyExtent relies on this to drop it.
void drawPanel(platform::Canvas& c, QSize panel)
{
    const int w = panel.width(), h = panel.height();
    const Colour white = present::plot::rgb::white();
    c.clearArea(0, 0, w, h, Colour::fromRgb(kPanelColour));
    for (int k = 0; k < int(kCornerRuns.size()); ++k) {
        const int s = kCornerRuns[size_t(k)];
        // Each run serves the top and bottom edges alike: with h = 245, k = 2 whitens rows 2 and
        // 243 as far as x = 14 on the left and from w - 14 on the right.
        for (int row : {k, h - k}) {
            c.clearArea(0, row, s, row, white);
            c.clearArea(w - s, row, w, row, white);
        }
    }
    c.setDrawWidth(1);
    c.setDrawStyle(platform::PenStyle::Solid);
    c.box(0, 0, w, h, white);
}

// The content, pixel for pixel, as far as the window's image reaches.
void copyContent(QImage& picture, const CopySource& row, const QImage& window)
{
    const QRect from = row.content.intersected(window.rect());
    if (from.isEmpty()) return;
    QPainter p(&picture);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // Whatever the intersection cut off at the left or top is added to the target, so the
    // remaining pixels keep their places.
    p.drawImage(row.at + (from.topLeft() - row.content.topLeft()), window, from);
}

// The panel colour wherever the scatter heading has ink inside the content:
// the heading drawn alone, as the window draws it, tells which pixels are
// its own, so the graph's pixels beside and between them stay.
void leaveOutHeading(QImage& picture, const CopySource& row)
{
    // The image starts at the window's origin, so the heading lands on its window coordinates.
    // Source 3 needs 1010 by 694 pixels, as its content ends at (1009, 693).
    QImage ink(row.content.right() + 1, row.content.bottom() + 1, QImage::Format_RGB32);
    ink.fill(Qt::white);
    {
        platform::SurfaceCanvas c(ink);
        const Colour black = present::plot::rgb::black();
        present::plot::drawScatterHeading(c, black, black);
        c.flush();
    }
    const QPoint shift = row.at - row.content.topLeft();
    for (int y = row.content.top(); y <= row.content.bottom(); ++y)
        for (int x = row.content.left(); x <= row.content.right(); ++x)
            if (ink.pixel(x, y) != qRgb(255, 255, 255) && picture.rect().contains(QPoint(x, y) + shift))
                picture.setPixel(QPoint(x, y) + shift, kPanelColour);
}

}  // namespace

const CopySource* copySource(int source)
{
    if (source < 1 || source > int(kSources.size())) return nullptr;
    return &kSources[size_t(source - 1)];
}

QRect previewContent(int left, int top, int right, int bottom)
{
    // With frame lines at 100 and 700 the content starts at 101 and is 598 wide, so its last
    // column is 698.
    return QRect(left + 1, top + 1, right - left - 2, bottom - top - 2);
}

std::string copyTitle(const std::string& stored)
{
    // The second trim is needed because the cut can fall just behind a blank inside the title.
    return numeric::trimRight(cp932::leftBytes(numeric::trim(stored), 45));
}

int copyTitleX(int panelWidth, int bytes)
{
    const double w = panelWidth;
    // For a panel 430 wide, 20 bytes give floor(119.44 + 0.501) = 119; a full 45 bytes leave no
    // margin, giving 0 and so the fallback 5.
    const int x = int(std::floor((w - w / 45 * bytes) / 2 + 0.501));
    return x < 1 ? 5 : x;
}

QImage copyPicture(const CopySource& row, const QImage& window, const std::string& title)
{
    QImage picture(kPictureSize, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const bool panelled = !row.panel.isEmpty();
    if (panelled) {
        platform::SurfaceCanvas c(picture);
        drawPanel(c, row.panel);
        // The panel must be in the image before copyContent opens its own painter on it.
        c.flush();
    }
    copyContent(picture, row, window);
    if (!panelled) return picture;
    if (row.leavesOutHeading) leaveOutHeading(picture, row);

    platform::SurfaceCanvas c(picture);
    if (row.coversOptionFrames) {
        // These are picture coordinates: (370, 490) shows window pixel (890, 524) of source 3.
        c.clearArea(0, 460, 15, 480, Colour::fromRgb(kPanelColour));
        c.clearArea(370, 490, 510, 635, Colour::fromRgb(kPanelColour));
    }
    const std::string t = copyTitle(title);
    if (!t.empty()) {
        c.setFont(present::plot::mincho(), kTitleHeight, true);
        c.setTextColour(Colour::fromRgb(kTitleColour));
        c.text(copyTitleX(row.panel.width(), cp932::byteLength(t)), row.panel.height() + 20,
               QString::fromStdString(t));
    }
    c.flush();
    return picture;
}

QRect copyExtent(const CopySource& row, const std::string& title)
{
    const QRect picture(QPoint(0, 0), kPictureSize);
    // A preview page larger than the composed area is cut at that area's edge.
    if (row.panel.isEmpty()) return QRect(QPoint(0, 0), row.content.size()).intersected(picture);
    // The panel without its far outline, white as what lies round it; the
    // title's top stands 20 pixels under the panel.
    const int height = copyTitle(title).empty() ? row.panel.height() : row.panel.height() + 20 + kTitleHeight;
    // Source 1 gives 430 by 283 with a title (245 + 20 + 18) and 430 by 245 without.
    return QRect(0, 0, row.panel.width(), height).intersected(picture);
}

QImage clipboardBitmap(const CopySource& row, const QImage& picture, const std::string& title)
{
    return picture.copy(copyExtent(row, title));
}

}  // namespace present::copy
