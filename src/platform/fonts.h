#pragma once
// The program names its faces the way its first platform did ("ＭＳ 明朝",
// "ＭＳ ゴシック", ...). Here they resolve to the IPA faces, which keep the
// same fixed pitch: a full-width character is exactly two half-width columns.
#include <QFont>
#include <QString>

#include <string>

namespace platform {

// How a font size is counted: on windows and their controls the size is the
// character height in pixels (internal leading excluded); on paper it is points.
enum class FontUnit { Pixels, Points };

// Installed face that stands in for a face name the program uses. Names that
// are not among the program's faces are returned unchanged (trimmed).
QString mapFace(const QString &face);

// A font for a face the program names, at its size, counted in `unit`.
// Sizes that are not positive fall back to 1 so the font stays valid.
QFont programFont(const QString &face, double size, FontUnit unit, bool bold = false, bool italic = false);

// Whether bold in `f` is made by emboldening regular glyphs (a face without
// a bold of its own, as every IPA face is), which the window canvas draws as
// an overstrike instead. Not at the sizes a face is drawn in black and white
// (the gothic faces from 9 to 16 pixels), where the overstrike would fill the
// one-pixel gaps between letters.
bool overstruckBold(const QFont &f);

// Whether text in `f` is drawn on a window surface glyph by glyph, each
// glyph fitted to the pixels across as well as down and set on its own
// advance (the mincho faces from 9 to 16 pixels, which are drawn in grey):
// fitted, the stems of narrow letters fall on pixels and stay apart; set on
// the faces' advances, the fixed pitch holds.
bool fittedGlyphs(const QFont &f);

// Lets fonts named by the program's faces anywhere (form descriptions,
// controls) resolve to the IPA faces. Call once after the application exists.
// registerFontFaces() also has the font library draw the gothic faces from 9
// to 16 pixels in black and white, fitted to the pixels, on their own advances.
void installFaceSubstitutions();

// Height of one text line of `f` in device pixels at `dpi` (dots per inch of
// the device; only used for point sizes). The layouts were made for faces
// whose cell is exactly the character height; the IPA faces report a taller
// line (about 1.1 of it), which would push every line and page apart, so the
// cell is the character height itself.
double cellHeight(const QFont &f, double dpi);

// Conveniences for window code, on the same mapping.
// Registers the face substitutions once (safe to call often).
void registerFontFaces();
// A window font: the size is the character height in pixels.
QFont programFont(const std::string &face, int pixelHeight, bool bold = false, bool italic = false);
// A printer font: the size is in points.
QFont printerFont(const std::string &face, double points, bool bold = false, bool italic = false);

}  // namespace platform
