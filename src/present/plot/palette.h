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

namespace present::plot {

// Palette entries.
namespace palette {
inline platform::Colour black() { return platform::Colour::entry(platform::pal::Black); }
inline platform::Colour gray() { return platform::Colour::entry(platform::pal::Gray); }
inline platform::Colour silver() { return platform::Colour::entry(platform::pal::Silver); }
inline platform::Colour white() { return platform::Colour::entry(platform::pal::White); }
inline platform::Colour red() { return platform::Colour::entry(platform::pal::Red); }
inline platform::Colour blue() { return platform::Colour::entry(platform::pal::Blue); }
inline platform::Colour green() { return platform::Colour::entry(platform::pal::Green); }
inline platform::Colour teal() { return platform::Colour::entry(platform::pal::Teal); }
inline platform::Colour lime() { return platform::Colour::entry(platform::pal::Lime); }
}  // namespace palette

// Fixed RGB values.
namespace rgb {
inline platform::Colour black() { return platform::Colour::rgb(0, 0, 0); }
inline platform::Colour gray() { return platform::Colour::rgb(128, 128, 128); }
inline platform::Colour silver() { return platform::Colour::rgb(192, 192, 192); }
inline platform::Colour white() { return platform::Colour::rgb(255, 255, 255); }
inline platform::Colour red() { return platform::Colour::rgb(255, 0, 0); }
inline platform::Colour blue() { return platform::Colour::rgb(0, 0, 255); }
inline platform::Colour green() { return platform::Colour::rgb(0, 128, 0); }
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

}  // namespace present::plot
