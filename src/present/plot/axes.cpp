/*
 * Places the divisions of a plot box and draws its frame, grid, ticks and labels from the style
 * rows. divisionPos is the one source of positions: gridLine, tickMark and drawTickLabels ask it
 * separately for the same division, so they line up whatever placement is chosen. It reports an
 * unplaceable division as NaN, and each of the three tests for that before drawing. Draw width,
 * font and text colour set here stay on the canvas for whatever is drawn next.
 */
#include "present/plot/axes.h"

#include <cmath>
#include <limits>
#include <vector>

#include "present/plot/placement.h"

namespace present::plot {

double divisionPos(const AxesStyle &s, Axis axis, int k)
{
    if (s.placement == Placement::FlooredScale) {
        // NaN passes through the offsets that drawTickLabels adds, so its later isfinite test
        // still catches the division.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        if (axis == Axis::X) {
            const auto off = divisionOffset(s.xMin, s.xMax, s.xDivisions, k, s.right - s.left, s.precision);
            return off ? s.left + *off : nan;
        }
        const auto off = divisionOffset(s.yMin, s.yMax, s.yDivisions, k, s.bottom - s.top, s.precision);
        return off ? s.bottom - *off : nan;
    }
    if (s.placement == Placement::Stepped) {
        if (axis == Axis::X) return s.left + (s.right - s.left) / s.xDivisions * k;
        // Y counts steps down from the top: with a box from 100 to 300, four divisions and k = 1,
        // this gives 100 + 50 * 3 = 250.
        return s.top + (s.bottom - s.top) / s.yDivisions * (s.yDivisions - k);
    }
    if (s.placement == Placement::OffsetPlusOne) {
        if (axis == Axis::X) {
            const double dv = s.xDivisions;
            return s.left + scaleOffset(s.xMin + (s.xMax - s.xMin) / dv * k, s.xMin, s.xMax, s.right - s.left) + 1;
        }
        const double dv = s.yDivisions;
        // The extra unit is added to the offset before subtracting, so it moves the position up,
        // away from the bottom edge, as it moves X to the right.
        return s.bottom - (scaleOffset(s.yMin + (s.yMax - s.yMin) / dv * k, s.yMin, s.yMax, s.bottom - s.top) + 1);
    }
    if (axis == Axis::X) {
        const int n = std::max(1, s.xDivisions);
        return s.left + (s.right - s.left) * k / n;
    }
    const int n = std::max(1, s.yDivisions);
    return s.bottom - (s.bottom - s.top) * k / n;
}

namespace {

// Grid line at division k of `axis`: across the box, or a row of points.
void gridLine(platform::Canvas &c, const AxesStyle &s, Axis axis, int k)
{
    const double at = divisionPos(s, axis, k);
    if (!std::isfinite(at)) return;
    if (s.grid == GridKind::Line) {
        if (axis == Axis::X) c.line(at, s.top, at, s.bottom, s.gridColour, s.gridStyle);
        else c.line(s.left, at, s.right, at, s.gridColour, s.gridStyle);
        return;
    }
    // A step of zero or less would keep the loops below from ending, so it falls back to 3. From
    // top 10 to bottom 20 that puts dots at 11, 14 and 17; the next, 20, is past the limit of 19.
    const double step = s.dotStep > 0 ? s.dotStep : 3;
    std::vector<QPointF> dots;
    if (axis == Axis::X) {
        for (double y = s.top + 1; y <= s.bottom - 1; y += step) dots.emplace_back(at, y);
    } else {
        for (double x = s.left + 1; x <= s.right - 1; x += step) dots.emplace_back(x, at);
    }
    c.psets(dots, s.gridColour);
}

void tickMark(platform::Canvas &c, const AxesStyle &s, Axis axis, int k)
{
    const double at = divisionPos(s, axis, k);
    if (!std::isfinite(at)) return;
    if (axis == Axis::X)
        c.line(at, s.bottom - s.tickFrom, at, s.bottom - s.tickTo, s.tickColour, platform::PenStyle::Solid);
    else c.line(s.left + s.tickFrom, at, s.left + s.tickTo, at, s.tickColour, platform::PenStyle::Solid);
}

}  // namespace

void drawAxes(platform::Canvas &c, const AxesStyle &s)
{
    if (s.drawFrame) c.box(s.left, s.top, s.right, s.bottom, s.frameColour);

    if (s.grid != GridKind::None) {
        // Rows of the horizontal grid (Y divisions) first, then the columns,
        // unless the row asks for the columns first.
        if (s.gridWidth) c.setDrawWidth(*s.gridWidth);
        const int every = std::max(1, s.gridEvery);
        auto rows = [&] {
            if (s.rowsFromTop) {
                for (int k = s.yDivisions - every; k >= every; k -= every) gridLine(c, s, Axis::Y, k);
                return;
            }
            for (int k = every; k < s.yDivisions; k += every) gridLine(c, s, Axis::Y, k);
        };
        auto columns = [&] {
            for (int k = every; k < s.xDivisions; k += every) gridLine(c, s, Axis::X, k);
        };
        // Both kinds of mark follow gridEvery here; tickEveryX and tickEveryY are not read, and a
        // set tickWidth applies to the grid lines too.
        if (s.ticksWithGrid && s.ticks) {
            // One division at a time: its grid line, then its tick.
            if (s.tickWidth) c.setDrawWidth(*s.tickWidth);
            for (int k = every; k < s.yDivisions; k += every) {
                gridLine(c, s, Axis::Y, k);
                tickMark(c, s, Axis::Y, k);
            }
            for (int k = every; k < s.xDivisions; k += every) {
                gridLine(c, s, Axis::X, k);
                tickMark(c, s, Axis::X, k);
            }
            return;
        }
        if (s.gridColumnsFirst) {
            columns();
            rows();
        } else {
            rows();
            columns();
        }
    }

    if (s.ticks) {
        if (s.tickWidth) c.setDrawWidth(*s.tickWidth);
        const int stepX = std::max(1, s.tickEveryX), stepY = std::max(1, s.tickEveryY);
        // With five divisions and steps of 1, ticksToFarCorner alone gives X ticks at 1 to 5 and Y
        // ticks at 0 to 4.
        const int lastX = s.tickAtLast || s.ticksToFarCorner ? s.xDivisions : s.xDivisions - 1;
        const int firstY = s.ticksToFarCorner || s.yTickAtOrigin ? 0 : stepY;
        const int lastY = s.tickAtLast ? s.yDivisions : s.yDivisions - 1;
        for (int k = stepX; k <= lastX; k += stepX) tickMark(c, s, Axis::X, k);
        if (s.rowsFromTop) {
            for (int k = lastY; k >= firstY; k -= stepY) tickMark(c, s, Axis::Y, k);
        } else {
            for (int k = firstY; k <= lastY; k += stepY) tickMark(c, s, Axis::Y, k);
        }
    }
}

void drawTickLabels(platform::Canvas &c, const AxesStyle &s, Axis axis, const TickLabelStyle &l,
                    const std::vector<QString> &texts)
{
    const int n = axis == Axis::X ? s.xDivisions : s.yDivisions;
    const int every = std::max(1, l.every);
    c.setFontFace(l.face);
    c.setFontSize(l.size);
    c.setTextColour(l.colour);

    // Never empty, because the row is picked with a modulo by its size.
    const std::vector<double> rows = l.rowOffsets.empty() ? std::vector<double>{0} : l.rowOffsets;
    int j = 0;  // printed-label counter, for the rows
    // j advances even when the body skips a label, so an empty text still takes its turn in the
    // rows. With every = 2 and two rows, divisions 0, 2 and 4 go to rows 0, 1 and 0.
    for (int k = 0; k <= n; k += every, ++j) {
        if (k >= int(texts.size()) || texts[size_t(k)].isEmpty()) continue;
        const QString &t = texts[size_t(k)];
        const double row = rows[size_t(j) % rows.size()];
        double x, y;
        if (axis == Axis::X) {
            x = divisionPos(s, axis, k) + l.dx;
            y = s.bottom + l.dy + row;
        } else {
            x = s.left + l.dx - row;
            y = divisionPos(s, axis, k) + l.dy;
        }
        if (!std::isfinite(x) || !std::isfinite(y)) continue;
        if (k == 0 && l.firstOffset) {
            // Taking dx back out makes the end offset replace the usual one while the row shift
            // stays: dx = 5 and an end offset of 2 leave the anchor 2 from the division.
            x += l.firstOffset->x() - l.dx;
            y += l.firstOffset->y() - l.dy;
        } else if (k == n && l.lastOffset) {
            x += l.lastOffset->x() - l.dx;
            y += l.lastOffset->y() - l.dy;
        }

        // Extent of the text on the canvas: along x for level text, along y
        // (upward) for turned text.
        const double len = c.textWidth(t);
        const double thick = c.textHeight(t);
        // Level text moves left by its length and turned text moves down by it, because its start
        // is its lowest point. A centred label 40 long shifts by 20 either way.
        if (!l.turned) {
            if (l.hAlign == HAlign::Centre) x -= len / 2;
            else if (l.hAlign == HAlign::Right) x -= len;
            if (l.vAlign == VAlign::Middle) y -= thick / 2;
            else if (l.vAlign == VAlign::Bottom) y -= thick;
            c.text(x, y, t);
        } else {
            // Alignment in the text's own direction: along it is upward,
            // across it is to the right of the anchor.
            if (l.hAlign == HAlign::Centre) y += len / 2;
            else if (l.hAlign == HAlign::Right) y += len;
            if (l.vAlign == VAlign::Middle) x -= thick / 2;
            else if (l.vAlign == VAlign::Bottom) x -= thick;
            c.turnedText(x, y, t, l.colour);
        }
    }
}

}  // namespace present::plot
