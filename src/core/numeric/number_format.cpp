#include "core/numeric/number_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <vector>

namespace numeric {
namespace {

// A non-negative number as decimal digits: value = 0.digits × 10^point, i.e.
// the first `point` digits are the integer part (point may be <= 0 or beyond
// the digits; missing digits are zeros).
struct Decimal {
    std::string digits;
    int point = 0;
};

// The exact decimal expansion of |v| (finite v). A double's binary fraction
// always ends after at most 1074 decimals, so printing with as many decimals as
// its lowest bit needs gives every digit without rounding.
Decimal exactDecimal(double v)
{
    v = std::fabs(v);
    Decimal d;
    if (v == 0) {
        d.digits = "0";
        d.point = 1;
        return d;
    }
    int e = 0;
    std::frexp(v, &e);
    const int decimals = std::min(1100, std::max(0, 53 - e));
    std::vector<char> buf(static_cast<size_t>(decimals) + 330);
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed, decimals);
    const std::string_view s(buf.data(), static_cast<size_t>(r.ptr - buf.data()));
    const size_t dot = s.find('.');
    if (dot == std::string_view::npos) {
        d.digits = std::string(s);
        d.point = static_cast<int>(s.size());
    } else {
        d.digits = std::string(s.substr(0, dot)) + std::string(s.substr(dot + 1));
        d.point = static_cast<int>(dot);
    }
    return d;
}

// Keeps the digits before index `keep` (which may lie beyond the digits) and
// rounds the magnitude half away from zero by the first dropped digit.
void roundAt(Decimal& d, int keep)
{
    if (keep < 0) {
        d.digits.insert(0, static_cast<size_t>(-keep), '0');
        d.point += -keep;
        keep = 0;
    }
    if (keep >= static_cast<int>(d.digits.size())) {
        d.digits.append(static_cast<size_t>(keep) - d.digits.size(), '0');
        return;
    }
    const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (!up) return;
    int i = keep - 1;
    for (; i >= 0; --i) {
        if (d.digits[static_cast<size_t>(i)] == '9') {
            d.digits[static_cast<size_t>(i)] = '0';
        } else {
            ++d.digits[static_cast<size_t>(i)];
            break;
        }
    }
    if (i < 0) {
        d.digits.insert(d.digits.begin(), '1');
        ++d.point;
    }
}

// |v| as the plain number form shows it, to 15 significant digits: a picture
// rounds this, so that 140.35 (stored as 140.3499...) prints 140.4 as a
// person reading 140.35 on screen expects.
Decimal shownInFull(double v)
{
    Decimal d = exactDecimal(v);
    const size_t first = d.digits.find_first_not_of('0');
    if (first != std::string::npos) roundAt(d, static_cast<int>(first) + 15);
    return d;
}

// Significant digits (leading and trailing zeros removed) and the decimal
// exponent of the first one, after rounding to `sig` significant digits.
// Returns false for zero.
bool significant(double v, int sig, std::string& digits, int& exponent)
{
    Decimal d = exactDecimal(v);
    const size_t first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) return false;
    roundAt(d, static_cast<int>(first) + sig);
    const size_t f = d.digits.find_first_not_of('0');
    const size_t last = d.digits.find_last_not_of('0');
    digits = d.digits.substr(f, last - f + 1);
    exponent = d.point - static_cast<int>(f) - 1;
    return true;
}

std::string exponentForm(const std::string& digits, int exponent, char letter, int width)
{
    std::string out(1, digits[0]);
    if (digits.size() > 1) out += "." + digits.substr(1);
    out += letter;
    out += exponent < 0 ? '-' : '+';
    std::string e = std::to_string(std::abs(exponent));
    if (static_cast<int>(e.size()) < width) e.insert(0, static_cast<size_t>(width) - e.size(), '0');
    return out + e;
}

// str() without its sign position.
std::string unsignedPlain(double v)
{
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return "Inf";
    std::string g;
    int e = 0;
    if (!significant(v, 15, g, e)) return "0";
    const int n = static_cast<int>(g.size());
    if (e >= 15 || (e < 0 && (-e - 1) + n > 15)) return exponentForm(g, e, 'D', 3);
    if (e < 0) return "." + std::string(static_cast<size_t>(-e - 1), '0') + g;
    if (n <= e + 1) return g + std::string(static_cast<size_t>(e + 1 - n), '0');
    return g.substr(0, static_cast<size_t>(e + 1)) + "." + g.substr(static_cast<size_t>(e + 1));
}

struct Picture {
    std::string_view prefix, suffix;
    bool plus = false;
    bool point = false;
    int integers = 0;  // "#" before the point
    int decimals = 0;  // "#" after the point
};

bool parsePicture(std::string_view p, Picture& out)
{
    size_t start = std::string_view::npos;
    for (size_t i = 0; i < p.size(); ++i) {
        const char next = i + 1 < p.size() ? p[i + 1] : '\0';
        if (p[i] == '#' || (p[i] == '+' && (next == '#' || next == '.')) || (p[i] == '.' && next == '#')) {
            start = i;
            break;
        }
    }
    if (start == std::string_view::npos) return false;
    size_t i = start;
    if (p[i] == '+') {
        out.plus = true;
        ++i;
    }
    for (; i < p.size(); ++i) {
        if (p[i] == '#') {
            (out.point ? out.decimals : out.integers)++;
        } else if (p[i] == '.' && !out.point) {
            out.point = true;
        } else {
            break;
        }
    }
    out.prefix = p.substr(0, start);
    out.suffix = p.substr(i);
    return true;
}

std::string format(double v, std::string_view picture)
{
    Picture pic;
    if (!parsePicture(picture, pic)) return std::string(picture);

    const bool negative = v < 0;
    std::string sign = negative ? "-" : (pic.plus ? "+" : "");
    const int positions = pic.integers + (pic.plus ? 1 : 0);

    std::string intDigits, fraction;
    bool fits = std::isfinite(v);
    if (fits) {
        Decimal d = shownInFull(v);
        roundAt(d, d.point + pic.decimals);
        const int ip = std::max(0, d.point);
        intDigits = d.digits.substr(0, static_cast<size_t>(ip));
        fraction = d.digits.substr(static_cast<size_t>(ip), static_cast<size_t>(pic.decimals));
        if (d.point < 0) fraction.insert(0, static_cast<size_t>(-d.point), '0');
        fraction.resize(static_cast<size_t>(pic.decimals), '0');
        const size_t nz = intDigits.find_first_not_of('0');
        intDigits = nz == std::string::npos ? "0" : intDigits.substr(nz);
        if (intDigits == "0" && pic.integers == 0) intDigits.clear();
        fits = static_cast<int>(sign.size() + intDigits.size()) <= positions;
    }

    std::string field;
    if (fits) {
        field.assign(static_cast<size_t>(positions) - sign.size() - intDigits.size(), ' ');
        field += sign + intDigits;
        if (pic.point) field += "." + fraction;
    } else {
        std::string whole = str(v);
        if (pic.plus && !negative) whole[0] = '+';
        field = "%" + whole;
    }
    return std::string(pic.prefix) + field + std::string(pic.suffix);
}

constexpr std::array<std::string_view, 5> kXMasks = {"########     ", "########.#   ", "########.##  ",
                                                     "########.### ", "########.####"};
constexpr std::array<std::string_view, 5> kYMasks = {"     ########", "   ########.#", "  ########.##",
                                                     " ########.###", "########.####"};
constexpr std::array<std::string_view, 6> kPlainMasks = {"########",     "########.#",    "########.##",
                                                         "########.###", "########.####", "########.#####"};

std::optional<std::string> through(std::optional<std::string_view> mask, double v)
{
    if (!mask) return std::nullopt;
    return formatPicture(v, *mask);
}

// The most decimals a figure is given beyond its picture's: a double holds
// no more than 17 significant digits, and a figure smaller than this is no
// figure of measured values.
constexpr int kMostMoreDecimals = 15;

// The picture with `more` decimals after its field's last.
std::string widened(std::string_view picture, const Picture& pic, int more)
{
    const std::string_view field =
        picture.substr(pic.prefix.size(), picture.size() - pic.prefix.size() - pic.suffix.size());
    std::string out(pic.prefix);
    out += field;
    if (!pic.point) out += '.';
    out.append(static_cast<size_t>(more), '#');
    return out + std::string(pic.suffix);
}

// True when the digits of the field read 0 (a "%" field reads its value).
bool readsZero(const std::string& text, const Picture& pic)
{
    const std::string_view field =
        std::string_view(text).substr(pic.prefix.size(), text.size() - pic.prefix.size() - pic.suffix.size());
    if (field.find('%') != std::string_view::npos) return false;
    return field.find_first_of("123456789") == std::string_view::npos;
}

// The figures in the fewest more decimals at which `enough` holds, or in the
// most when it never does.
template <size_t N, class Enough>
std::array<std::string, N> formatUntil(const std::array<double, N>& v, std::string_view picture, Enough enough)
{
    std::array<std::string, N> out;
    Picture pic;
    if (!parsePicture(picture, pic)) {
        out.fill(std::string(picture));
        return out;
    }
    for (int more = 0; more <= kMostMoreDecimals; ++more) {
        const std::string p = more == 0 ? std::string(picture) : widened(picture, pic, more);
        for (size_t i = 0; i < N; ++i) out[i] = format(v[i], p);
        if (enough(out, pic)) break;
    }
    return out;
}

// A figure that is not zero and reads 0.
bool lost(double v, const std::string& text, const Picture& pic)
{
    return std::isfinite(v) && v != 0 && readsZero(text, pic);
}

}  // namespace

std::string formatPicture(double v, std::string_view picture) { return format(v, picture); }

std::string formatShowing(double v, std::string_view picture)
{
    return formatUntil(
        std::array<double, 1>{v}, picture,
        [&](const std::array<std::string, 1>& t, const Picture& pic) { return !lost(v, t[0], pic); })[0];
}

std::array<std::string, 2> formatApart(double lower, double upper, std::string_view picture)
{
    return formatUntil(std::array<double, 2>{lower, upper}, picture,
                       [&](const std::array<std::string, 2>& t, const Picture& pic) {
                           const bool differ = std::isfinite(lower) && std::isfinite(upper) && lower != upper;
                           return !(differ && t[0] == t[1]) && !lost(lower, t[0], pic) && !lost(upper, t[1], pic);
                       });
}

std::string formatPlaces(double v, std::string_view picture, int places)
{
    Picture pic;
    if (!parsePicture(picture, pic) || places <= pic.decimals) return format(v, picture);
    return format(v, widened(picture, pic, places - pic.decimals));
}

std::optional<std::string_view> xMask(int d)
{
    if (d < 0 || d > 4) return std::nullopt;
    return kXMasks[static_cast<size_t>(d)];
}

std::optional<std::string_view> yMask(int d)
{
    if (d < 0 || d > 4) return std::nullopt;
    return kYMasks[static_cast<size_t>(d)];
}

std::optional<std::string_view> plainMask(int d)
{
    if (d < 0 || d > 4) return std::nullopt;
    return kPlainMasks[static_cast<size_t>(d)];
}

std::optional<std::string_view> guideMask(int d)
{
    if (d < 0 || d > 4) return std::nullopt;
    return kPlainMasks[static_cast<size_t>(d) + 1];
}

std::optional<std::string> formatX(double v, int d) { return through(xMask(d), v); }
std::optional<std::string> formatY(double v, int d) { return through(yMask(d), v); }
std::optional<std::string> formatPlain(double v, int d) { return through(plainMask(d), v); }

std::string str(double v) { return (v < 0 ? "-" : " ") + unsignedPlain(v); }

std::string str(long long v)
{
    if (v < 0) {
        const unsigned long long m = 0ULL - static_cast<unsigned long long>(v);
        return "-" + std::to_string(m);
    }
    return " " + std::to_string(v);
}

std::string numberText(double v)
{
    std::string s = str(v);
    return s[0] == ' ' ? s.substr(1) : s;
}

std::string numberText(double v, int places)
{
    std::string s = numberText(v);
    if (places <= 0 || s.find('D') != std::string::npos) return s;
    std::size_t point = s.find('.');
    if (point == std::string::npos) {
        point = s.size();
        s += '.';
    }
    const std::size_t written = s.size() - point - 1;
    if (written < static_cast<std::size_t>(places)) s.append(static_cast<std::size_t>(places) - written, '0');
    return s;
}

}  // namespace numeric
