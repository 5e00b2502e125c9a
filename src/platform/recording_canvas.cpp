/*
 * Keeps each drawing operation together with the canvas state in force at that moment, so that a
 * drawing can be inspected afterwards. Discs drawn in one call are stored as a single entry and
 * split up again when entries are asked for by kind.
 */
#include "platform/canvas.h"

#include <QFontMetricsF>
#include <cmath>

namespace platform {

RecordingCanvas::RecordingCanvas(QSizeF area, Unit unit)
    : Canvas(unit == Unit::Pixel ? FontUnit::Pixels : FontUnit::Points,
             unit == Unit::Pixel ? std::optional<QString>(QStringLiteral("ＭＳ 明朝")) : std::nullopt),
      area_(area),
      unit_(unit)
{
}

void RecordingCanvas::render(const DrawOp &op) { entries_.push_back({op, state_}); }

void RecordingCanvas::renderDiscs(DrawOp disc, std::span<const QPointF> centres)
{
    // centres must not be empty: the first one also becomes the entry's own position.
    disc.p1 = disc.p2 = centres.front();
    disc.centres.assign(centres.begin(), centres.end());
    entries_.push_back({std::move(disc), state_});
}

std::vector<RecordingCanvas::Entry> RecordingCanvas::of(DrawOp::Kind k) const
{
    std::vector<Entry> out;
    for (const Entry &e : entries_) {
        if (e.op.kind != k) continue;
        if (e.op.centres.empty()) {
            out.push_back(e);
            continue;
        }
        Entry one{e.op, e.state};
        // An entry with three centres comes out as three, each with its own p1 and p2 and an empty
        // list, like discs drawn singly.
        one.op.centres.clear();
        for (const QPointF &c : e.op.centres) {
            one.op.p1 = one.op.p2 = c;
            out.push_back(one);
        }
    }
    return out;
}

std::vector<QString> RecordingCanvas::texts() const
{
    std::vector<QString> out;
    for (const Entry &e : entries_)
        if (e.op.kind == DrawOp::Kind::Text || e.op.kind == DrawOp::Kind::TurnedText) out.push_back(e.op.text);
    return out;
}

double RecordingCanvas::emSize(const FontSetting &f) const
{
    // A size of zero or less counts as 1. 36 points are 36 / 72 = 0.5 inch, so half of
    // unitsPerInch.
    const double size = f.size > 0 ? f.size : 1;
    return unit_ == Unit::Pixel ? size : size / 72.0 * unitsPerInch(unit_);
}

double RecordingCanvas::measureWidth(const QString &s, const FontSetting &f) const
{
    // Measured on a large font and scaled, so the result does not depend on
    // a device or on hinting at small sizes.
    constexpr int kRef = 1000;
    const QFont ref = programFont(f.face, kRef, FontUnit::Pixels, f.bold, f.italic);
    const double w = QFontMetricsF(ref).horizontalAdvance(s) * emSize(f) / kRef;
    // Pixel widths are rounded to 1/64: 10.01 becomes 641 / 64 = 10.015625.
    return unit_ == Unit::Pixel ? std::round(w * 64) / 64 : w;
}

double RecordingCanvas::measureHeight(const FontSetting &f) const { return emSize(f); }

}  // namespace platform
