#pragma once
// The picture a COPY command puts on the clipboard: a plot area of a
// window's persistent image on a rounded panel with the chart title under
// it, or the page shown by a print preview, each at its own size. Pure:
// images in, image out.
#include <QImage>
#include <QRect>
#include <QSize>

#include <string>

namespace present::copy {

// The area the picture is composed on; white where nothing is drawn.
inline constexpr QSize kPictureSize{894, 726};
// The height of the title's line under the panel (its font's size in pixels).
inline constexpr int kTitleHeight = 18;
inline constexpr QRgb kPanelColour = 0xFFECE9D8;  // (236, 233, 216)
inline constexpr QRgb kTitleColour = 0xFF000080;  // navy

// What one copy source takes from its window.
struct CopySource {
    int source = 0;                   // 1..8
    QRect content;                    // in the window's image; sources 7 and 8 take it from the page frame
    QPoint at;                        // where the content goes in the picture
    QSize panel;                      // (W, H), the panel's far corner; empty: no panel and no title
    bool coversOptionFrames = false;  // the graph window's scatter shows two option frames
    bool leavesOutHeading = false;    // the scatter heading's descenders reach into the content
};

// The row of a source, 1..8; the preview rows with an empty content (see
// previewContent). Null outside 1..8.
const CopySource* copySource(int source);

// The shown page of a preview inside its frame lines L, T, R, B: from
// (L + 1, T + 1), R - L - 2 wide and B - T - 2 high (the last column and row
// next to the frame are left out).
QRect previewContent(int left, int top, int right, int bottom);

// The chart title as printed: trimmed, cut to 45 code-page-932 bytes (44 when
// a double-byte character would be split), trimmed again at its end.
std::string copyTitle(const std::string& stored);
// Its left edge under a panel W wide for a title of n bytes:
// floor((W - W / 45 * n) / 2 + 0.501), 5 when that is below 1.
int copyTitleX(int panelWidth, int bytes);

// The picture of `row` over `window` (the source window's persistent image),
// with `title` (as stored) under the panel. Parts of the content rectangle
// outside the image are not copied; the panel or white shows there, and so
// it does where the window's scatter heading lies in the content.
QImage copyPicture(const CopySource& row, const QImage& window, const std::string& title);

// The part of the composed area the copy holds: the panel (W × H, its white
// far outline left out) with the title's line under it when a title is
// printed, or the preview's page. The clipboard gets this and nothing round it, so that a
// copy pasted into a report brings the graph at its own size.
QRect copyExtent(const CopySource& row, const std::string& title);

// The bitmap the clipboard gets: the picture of `row` cut to its extent.
QImage clipboardBitmap(const CopySource& row, const QImage& picture, const std::string& title);

}  // namespace present::copy
