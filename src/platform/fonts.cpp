#include "platform/fonts.h"

#include <array>

#include <QFontInfo>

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
    for (const FaceRow &row : kFaces)
        if (family == QString::fromLatin1(row.installed)) return true;
    return false;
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
