#include "platform/fonts.h"

#include <array>
#include <utility>

namespace plat {

namespace {
struct Face {
    const char* program;
    const char* installed;
};
constexpr std::array<Face, 6> kFaces{{
    {"ＭＳ 明朝", "IPAMincho"},
    {"ＭＳ ゴシック", "IPAGothic"},
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
    {"ＭＳ Ｐ明朝", "IPAPMincho"},
    {"MS Mincho", "IPAMincho"},
    {"MS Gothic", "IPAGothic"},
}};
}  // namespace

void registerFontFaces() {
    static const bool done = [] {
        for (const Face& f : kFaces) QFont::insertSubstitution(QString::fromUtf8(f.program), QString::fromUtf8(f.installed));
        return true;
    }();
    (void)done;
}

QString fontFamily(const std::string& face) {
    for (const Face& f : kFaces)
        if (face == f.program) return QString::fromUtf8(f.installed);
    return QString::fromStdString(face);
}

namespace {
QFont make(const std::string& face, bool bold, bool italic) {
    registerFontFaces();
    QFont f(fontFamily(face));
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferDefault);
    return f;
}
}  // namespace

QFont programFont(const std::string& face, int pixelHeight, bool bold, bool italic) {
    QFont f = make(face, bold, italic);
    f.setPixelSize(pixelHeight > 0 ? pixelHeight : 1);
    return f;
}

QFont printerFont(const std::string& face, double points, bool bold, bool italic) {
    QFont f = make(face, bold, italic);
    f.setPointSizeF(points > 0 ? points : 1);
    return f;
}

}  // namespace plat
