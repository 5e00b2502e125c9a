#pragma once
// What a drawing left on a recording canvas, asked the way the drawing tests
// ask it: a recorder for a report page's medium, the texts by content or
// place, the lines by their ends. Positions match within 0.01 unless a
// query says it compares exactly.
#include <gtest/gtest.h>

#include <QPointF>
#include <QSizeF>
#include <QString>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "platform/canvas.h"
#include "present/pages/page_device.h"

namespace korvel::testing {

using RecordedEntry = platform::RecordingCanvas::Entry;

// A recorder of a report page: the preview window's 1018 x 740 pixels, or an
// A4 sheet in `paperUnit` (the size only bounds the area; no page reads it).
inline platform::RecordingCanvas pageRecorder(present::pages::Medium m,
                                              platform::Unit paperUnit = platform::Unit::HundredthInch)
{
    if (m == present::pages::Medium::Preview) return platform::RecordingCanvas({1018, 740}, platform::Unit::Pixel);
    const double perInch = platform::unitsPerInch(paperUnit);
    return platform::RecordingCanvas(QSizeF(std::round(8.27 * perInch), std::round(11.69 * perInch)), paperUnit);
}

inline bool near(QPointF a, QPointF b) { return std::abs(a.x() - b.x()) < 0.01 && std::abs(a.y() - b.y()) < 0.01; }

inline bool isText(const RecordedEntry& e)
{
    return e.op.kind == platform::DrawOp::Kind::Text || e.op.kind == platform::DrawOp::Kind::TurnedText;
}

// The anchor of the first text (level or turned) equal to `t`.
inline std::optional<QPointF> textAt(const platform::RecordingCanvas& c, const QString& t)
{
    for (const auto& e : c.entries())
        if (isText(e) && e.op.text == t) return e.op.p1;
    return std::nullopt;
}

// The first text (level or turned) that starts with `start`.
inline const RecordedEntry* textStarting(const platform::RecordingCanvas& c, const QString& start)
{
    for (const auto& e : c.entries())
        if (isText(e) && e.op.text.startsWith(start)) return &e;
    return nullptr;
}

// The first text that starts with `start` stands at (x, y).
inline ::testing::AssertionResult textAt(const platform::RecordingCanvas& c, const QString& start, double x, double y)
{
    const auto* e = textStarting(c, start);
    if (!e) return ::testing::AssertionFailure() << "no text " << start.toStdString();
    if (!near(e->op.p1, QPointF(x, y)))
        return ::testing::AssertionFailure() << start.toStdString() << " at " << e->op.p1.x() << "," << e->op.p1.y();
    return ::testing::AssertionSuccess();
}

// The text `t` (level or turned) anchored at exactly (x, y), or nullptr.
inline const RecordedEntry* textEntryAt(const platform::RecordingCanvas& c, const QString& t, double x, double y)
{
    for (const auto& e : c.entries())
        if (isText(e) && e.op.text == t && e.op.p1 == QPointF(x, y)) return &e;
    return nullptr;
}

// The last level text anchored at exactly (x, y), or nullptr: what a window
// shows there after redrawing over it.
inline const RecordedEntry* lastTextAt(const platform::RecordingCanvas& c, double x, double y)
{
    const RecordedEntry* found = nullptr;
    for (const auto& e : c.entries())
        if (e.op.kind == platform::DrawOp::Kind::Text && e.op.p1 == QPointF(x, y)) found = &e;
    return found;
}

// A level text that holds `part` anywhere.
inline bool hasTextContaining(const platform::RecordingCanvas& c, const QString& part)
{
    for (const auto& e : c.of(platform::DrawOp::Kind::Text))
        if (e.op.text.contains(part)) return true;
    return false;
}

// Anchors of the level texts that read `trimmed` once trimmed, in order.
inline std::vector<QPointF> textsTrimmed(const platform::RecordingCanvas& c, const QString& trimmed)
{
    std::vector<QPointF> at;
    for (const auto& e : c.of(platform::DrawOp::Kind::Text))
        if (e.op.text.trimmed() == trimmed) at.push_back(e.op.p1);
    return at;
}

// The level texts anchored at (x, y), in order.
inline std::vector<QString> textsAt(const platform::RecordingCanvas& c, double x, double y)
{
    std::vector<QString> out;
    for (const auto& e : c.of(platform::DrawOp::Kind::Text))
        if (near(e.op.p1, QPointF(x, y))) out.push_back(e.op.text);
    return out;
}

// Where the last drawing of a whole window begins: the clear of the window
// (from its top-left corner, at least 1000 wide) that opens each pass of the
// graph window's redraws; entries().size() when there is none.
inline size_t lastWindowClear(const platform::RecordingCanvas& c)
{
    const std::vector<RecordedEntry>& e = c.entries();
    for (size_t i = e.size(); i-- > 0;)
        if (e[i].op.kind == platform::DrawOp::Kind::ClearArea && e[i].op.p1 == QPointF(0, 0) &&
            e[i].op.p2.x() >= 1000)
            return i;
    return e.size();
}

// A line between the two points, drawn either way, for which `also` holds.
inline bool hasLine(const platform::RecordingCanvas& c, double x1, double y1, double x2, double y2,
                    const std::function<bool(const RecordedEntry&)>& also = {})
{
    const QPointF a(x1, y1), b(x2, y2);
    for (const auto& e : c.of(platform::DrawOp::Kind::Line))
        if (((near(e.op.p1, a) && near(e.op.p2, b)) || (near(e.op.p1, b) && near(e.op.p2, a))) && (!also || also(e)))
            return true;
    return false;
}

// The same with the pen width `width`.
inline bool hasLine(const platform::RecordingCanvas& c, double x1, double y1, double x2, double y2, double width)
{
    return hasLine(c, x1, y1, x2, y2, [width](const RecordedEntry& e) { return e.op.width == width; });
}

// A line drawn from exactly (x1, y1) to exactly (x2, y2), of `width` when given.
inline bool hasExactLine(const platform::RecordingCanvas& c, double x1, double y1, double x2, double y2,
                         std::optional<double> width = {})
{
    for (const auto& e : c.of(platform::DrawOp::Kind::Line))
        if (e.op.p1 == QPointF(x1, y1) && e.op.p2 == QPointF(x2, y2) && (!width || e.op.width == *width)) return true;
    return false;
}

// A line drawn from exactly `a` to exactly `b` for which `also` holds.
inline bool hasExactLine(const platform::RecordingCanvas& c, QPointF a, QPointF b,
                         const std::function<bool(const RecordedEntry&)>& also)
{
    for (const auto& e : c.of(platform::DrawOp::Kind::Line))
        if (e.op.p1 == a && e.op.p2 == b && also(e)) return true;
    return false;
}

// The heights of the level lines drawn exactly from x1 to x2 in the palette
// colour `palette`, in drawing order.
inline std::vector<double> yOfLinesFrom(const platform::RecordingCanvas& c, double x1, double x2, int palette)
{
    std::vector<double> ys;
    for (const auto& e : c.of(platform::DrawOp::Kind::Line))
        if (e.op.p1.x() == x1 && e.op.p2.x() == x2 && e.op.p1.y() == e.op.p2.y() && e.op.outline.index() == palette)
            ys.push_back(e.op.p1.y());
    return ys;
}

// A box outline between exactly these corners, of pen width `width`.
inline bool hasBox(const platform::RecordingCanvas& c, double x1, double y1, double x2, double y2, double width)
{
    for (const auto& e : c.of(platform::DrawOp::Kind::Box))
        if (e.op.p1 == QPointF(x1, y1) && e.op.p2 == QPointF(x2, y2) && e.op.width == width) return true;
    return false;
}

}  // namespace korvel::testing
