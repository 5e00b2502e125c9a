#pragma once
// The colours, faces and text conversion every drawing of the program uses.
//
// Two kinds of colour: palette entries, looked up when something is drawn (a
// redefined entry changes what is drawn after it), and fixed RGB values that
// no palette change touches. A drawing keeps the kind it has always used:
// both reach the same pixels with the default palette, but a recording tells
// them apart.
#include <QString>
#include <string>

#include "platform/canvas.h"

namespace plot {

// Palette entries.
namespace palette {
inline plat::Colour black() { return plat::Colour::entry(plat::pal::Black); }
inline plat::Colour gray() { return plat::Colour::entry(plat::pal::Gray); }
inline plat::Colour silver() { return plat::Colour::entry(plat::pal::Silver); }
inline plat::Colour white() { return plat::Colour::entry(plat::pal::White); }
inline plat::Colour red() { return plat::Colour::entry(plat::pal::Red); }
inline plat::Colour blue() { return plat::Colour::entry(plat::pal::Blue); }
inline plat::Colour green() { return plat::Colour::entry(plat::pal::Green); }
inline plat::Colour teal() { return plat::Colour::entry(plat::pal::Teal); }
inline plat::Colour lime() { return plat::Colour::entry(plat::pal::Lime); }
}  // namespace palette

// Fixed RGB values.
namespace rgb {
inline plat::Colour black() { return plat::Colour::rgb(0, 0, 0); }
inline plat::Colour gray() { return plat::Colour::rgb(128, 128, 128); }
inline plat::Colour silver() { return plat::Colour::rgb(192, 192, 192); }
inline plat::Colour white() { return plat::Colour::rgb(255, 255, 255); }
inline plat::Colour red() { return plat::Colour::rgb(255, 0, 0); }
inline plat::Colour blue() { return plat::Colour::rgb(0, 0, 255); }
inline plat::Colour green() { return plat::Colour::rgb(0, 128, 0); }
}  // namespace rgb

// The two faces the program names; the platform maps them onto the
// installed fixed-pitch faces. The byte strings serve the control
// descriptions, the QStrings the canvases.
inline constexpr char kMinchoFace[] = "ＭＳ 明朝";
inline constexpr char kGothicFace[] = "ＭＳ ゴシック";
inline QString mincho() { return QStringLiteral("ＭＳ 明朝"); }
inline QString gothic() { return QStringLiteral("ＭＳ ゴシック"); }

// A text of the program (UTF-8) as the canvas takes it.
inline QString q(const std::string &s) { return QString::fromStdString(s); }

}  // namespace plot
