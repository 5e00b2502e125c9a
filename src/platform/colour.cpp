/*
 * Turns palette indexes, text colour numbers and RGB values into colours. Numbers from outside are
 * range-checked before they index a table, and one out of range throws CanvasError. A Colour made
 * here carries either an opaque RGB value or a palette index.
 */
#include "platform/canvas.h"

namespace platform {

namespace {

constexpr std::array<QRgb, 16> kPalette{{
    qRgb(0, 0, 0),
    qRgb(128, 128, 128),
    qRgb(0, 0, 128),
    qRgb(0, 0, 255),
    qRgb(128, 0, 0),
    qRgb(255, 0, 0),
    qRgb(128, 0, 128),
    qRgb(255, 0, 255),
    qRgb(0, 128, 0),
    qRgb(0, 255, 0),
    qRgb(0, 128, 128),
    qRgb(0, 255, 255),
    qRgb(128, 128, 0),
    qRgb(255, 255, 0),
    qRgb(192, 192, 192),
    qRgb(255, 255, 255),
}};

// Text colours 0..7: bright black, blue, red, fuchsia, lime, aqua, yellow,
// white; normal gray, navy, maroon, purple, green, teal, olive, silver.
constexpr std::array<int, 8> kBrightText{{0, 3, 5, 7, 9, 11, 13, 15}};
constexpr std::array<int, 8> kNormalText{{1, 2, 4, 6, 8, 10, 12, 14}};

}  // namespace

void checkPaletteIndex(int index)
{
    if (index < 0 || index > 15) throw CanvasError("palette colour out of range: " + std::to_string(index));
}

const std::array<QRgb, 16> &defaultPalette() { return kPalette; }

QRgb defaultPaletteRgb(int index)
{
    checkPaletteIndex(index);
    return kPalette[size_t(index)];
}

// The number goes through one of two tables to a palette index: 3 is entry 7, (255, 0, 255), when
// bright and entry 6, (128, 0, 128), when not.
QRgb textColourRgb(int number, bool bright)
{
    if (number < 0 || number > 7) throw CanvasError("text colour out of range: " + std::to_string(number));
    return kPalette[size_t(bright ? kBrightText[size_t(number)] : kNormalText[size_t(number)])];
}

Colour Colour::rgb(int r, int g, int b) { return fromRgb(qRgb(r, g, b)); }

Colour Colour::fromRgb(QRgb v)
{
    Colour c;
    // Forces the alpha byte to opaque: 0x00112233 is kept as 0xFF112233.
    c.rgb_ = v | 0xFF000000u;
    return c;
}

Colour Colour::entry(int index)
{
    checkPaletteIndex(index);
    Colour c;
    // Keeps the index itself; no RGB value is looked up here.
    c.entry_ = index;
    return c;
}

}  // namespace platform
