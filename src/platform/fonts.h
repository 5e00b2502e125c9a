#pragma once
// The program names Windows font faces; they are mapped to the installed IPA
// faces of the same pitch (a full-width character is two half-width columns).
#include <QFont>

#include <string>

namespace plat {

// Registers the face substitutions once; programFont does it by itself.
void registerFontFaces();
// The installed family that stands for a face the program names.
QString fontFamily(const std::string& face);
// A window font: the size is the character height in pixels.
QFont programFont(const std::string& face, int pixelHeight, bool bold = false, bool italic = false);
// A printer font: the size is in points.
QFont printerFont(const std::string& face, double points, bool bold = false, bool italic = false);

}  // namespace plat
