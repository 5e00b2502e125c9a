#include "platform/fonts.h"

#include <array>

#include <QByteArray>
#include <QFontInfo>

#include <fontconfig/fontconfig.h>

namespace platform {

namespace {

// Full-width and half-width letters are both seen in face names; fold them
// so "ＭＳ Ｐゴシック", "MS Pゴシック" and "MS PGothic" meet.
QString foldFaceName(const QString &face)
{
    QString s;
    s.reserve(face.size());
    for (QChar c : face) {
        const char16_t u = c.unicode();
        if (u >= 0xFF01 && u <= 0xFF5E) c = QChar(char16_t(u - 0xFF01 + 0x21));  // full-width ASCII block
        else if (u == 0x3000) c = QLatin1Char(' ');
        if (c.isSpace()) continue;
        s.append(c.toUpper());
    }
    return s;
}

struct FaceRow {
    const char *folded;  // name after foldFaceName (UTF-8)
    const char *installed;
};

constexpr std::array<FaceRow, 10> kFaces{{
    {"MS明朝", "IPAMincho"},
    {"MSMINCHO", "IPAMincho"},
    {"MSP明朝", "IPAPMincho"},
    {"MSPMINCHO", "IPAPMincho"},
    {"MSゴシック", "IPAGothic"},
    {"MSGOTHIC", "IPAGothic"},
    {"MSPゴシック", "IPAPGothic"},
    {"MSPGOTHIC", "IPAPGothic"},
    {"MSUIゴシック", "IPAPGothic"},
    {"MSUIGOTHIC", "IPAPGothic"},
}};

// The faces' own table of how to draw them (gasp) asks for grid-fitted
// glyphs without grey from 9 to 16 pixels per em, the sizes of nearly every
// text on a window. Drawn in grey there, the stems of the gothic faces' narrow
// letters fall between pixels and run together ("mm" in a half-width cell of
// 6 pixels is one grey bar). Their own hints, drawn in black and white, merge
// the stems just the same, so the font engine's own hinter fits them to the
// pixels; the advances stay those of the faces (vertical hinting is what
// keeps them), so the fixed pitch holds. The rule reaches every text in
// those faces at those sizes, on a canvas or in a control. The mincho faces
// stay grey: their serifs fill the half-width cell, and fitted to the pixels
// a letter touches the next ("n)" reads as "m").
constexpr double kCrispFrom = 9, kCrispTo = 16;
constexpr std::array<const char *, 2> kCrispFaces{"IPAGothic", "IPAPGothic"};

bool crisp(const QString &family, int pixels)
{
    if (pixels < kCrispFrom || pixels > kCrispTo) return false;
    for (const char *face : kCrispFaces)
        if (family == QLatin1String(face)) return true;
    return false;
}

// The mincho faces at the same sizes stay grey, but their glyphs are fitted
// to the pixels across too (the font library's own hinter: the faces' hints
// blot the small kanji), each set down on its own advance, so that the
// stems of "mm" in 6-pixel cells fall on pixels with a light one between.
// Laid out by the fitted advances the line would grow ("m" takes 7 pixels
// at 12), and the fixed pitch would go.
constexpr std::array<const char *, 2> kFittedFaces{"IPAMincho", "IPAPMincho"};

bool fittedFace(const QString &family, int pixels)
{
    if (pixels < kCrispFrom || pixels > kCrispTo) return false;
    for (const char *face : kFittedFaces)
        if (family == QLatin1String(face)) return true;
    return false;
}

void installCrispSmallSizes()
{
    QByteArray rules;
    for (const char *family : kCrispFaces)
        rules += QStringLiteral(
                     "<match target=\"font\">"
                     "<test name=\"family\"><string>%1</string></test>"
                     "<test name=\"pixelsize\" compare=\"more_eq\"><double>%2</double></test>"
                     "<test name=\"pixelsize\" compare=\"less_eq\"><double>%3</double></test>"
                     "<edit name=\"antialias\" mode=\"assign\"><bool>false</bool></edit>"
                     "<edit name=\"hinting\" mode=\"assign\"><bool>true</bool></edit>"
                     "<edit name=\"autohint\" mode=\"assign\"><bool>true</bool></edit>"
                     "<edit name=\"hintstyle\" mode=\"assign\"><const>hintslight</const></edit>"
                     "</match>")
                     .arg(QLatin1String(family))
                     .arg(kCrispFrom - 0.5)
                     .arg(kCrispTo + 0.5)
                     .toUtf8();
    for (const char *family : kFittedFaces)
        rules += QStringLiteral(
                     "<match target=\"font\">"
                     "<test name=\"family\"><string>%1</string></test>"
                     "<test name=\"pixelsize\" compare=\"more_eq\"><double>%2</double></test>"
                     "<test name=\"pixelsize\" compare=\"less_eq\"><double>%3</double></test>"
                     "<edit name=\"autohint\" mode=\"assign\"><bool>true</bool></edit>"
                     "</match>")
                     .arg(QLatin1String(family))
                     .arg(kCrispFrom - 0.5)
                     .arg(kCrispTo + 0.5)
                     .toUtf8();
    const QByteArray config =
        "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\"><fontconfig>" + rules + "</fontconfig>";
    FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(), reinterpret_cast<const FcChar8 *>(config.constData()),
                                   FcFalse);
}

}  // namespace

QString mapFace(const QString &face)
{
    const QString folded = foldFaceName(face);
    for (const FaceRow &row : kFaces)
        if (folded == QString::fromUtf8(row.folded)) return QString::fromLatin1(row.installed);
    return face.trimmed();
}

QFont programFont(const QString &face, double size, FontUnit unit, bool bold, bool italic)
{
    // Before the first font of the faces, so that no font engine is made
    // without the rules for their small sizes.
    registerFontFaces();
    QFont f(mapFace(face));
    // Stay on the named face: no synthetic substitutes that change the pitch.
    f.setStyleHint(QFont::AnyStyle, QFont::PreferMatch);
    f.setKerning(false);
    if (unit == FontUnit::Pixels) f.setPixelSize(size >= 1 ? qRound(size) : 1);
    else f.setPointSizeF(size > 0 ? size : 1);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

bool overstruckBold(const QFont &f)
{
    QFont bold = f;
    bold.setBold(true);
    const QString family = QFontInfo(bold).family();
    // In black and white the overstrike would fill the one-pixel gaps.
    if (crisp(family, f.pixelSize())) return false;
    for (const FaceRow &row : kFaces)
        if (family == QString::fromLatin1(row.installed)) return true;
    return false;
}

bool fittedGlyphs(const QFont &f)
{
    if (f.bold()) return false;
    return fittedFace(QFontInfo(f).family(), f.pixelSize());
}

void installFaceSubstitutions()
{
    // Both spellings the forms may carry, full-width and half-width letters.
    static const char *const kNames[] = {
        "ＭＳ 明朝", "ＭＳ Ｐ明朝", "ＭＳ ゴシック", "ＭＳ Ｐゴシック", "ＭＳ ＵＩゴシック",
        "MS Mincho", "MS PMincho",  "MS Gothic",     "MS PGothic",      "MS UI Gothic",
    };
    for (const char *n : kNames) {
        const QString face = QString::fromUtf8(n);
        QFont::insertSubstitution(face, mapFace(face));
    }
}

double cellHeight(const QFont &f, double dpi)
{
    if (f.pixelSize() > 0) return f.pixelSize();
    return f.pointSizeF() * dpi / 72.0;
}

void registerFontFaces()
{
    static const bool done = [] {
        installFaceSubstitutions();
        installCrispSmallSizes();
        return true;
    }();
    (void)done;
}

QFont programFont(const std::string &face, int pixelHeight, bool bold, bool italic)
{
    registerFontFaces();
    return programFont(QString::fromStdString(face), pixelHeight, FontUnit::Pixels, bold, italic);
}

QFont printerFont(const std::string &face, double points, bool bold, bool italic)
{
    registerFontFaces();
    return programFont(QString::fromStdString(face), points, FontUnit::Points, bold, italic);
}

}  // namespace platform
