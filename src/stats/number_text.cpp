/*
 * Trims blanks, reads a number from the front of a text, rounds, and formats values into
 * fixed-width fields. Blanks include the three-byte wide space, which is matched and skipped whole
 * so that no UTF-8 sequence is split.
 */
#include "stats/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace stats::text {

namespace {
constexpr std::string_view kWideBlank = "\xE3\x80\x80";  // U+3000 in UTF-8
}

std::string trimBlanks(std::string_view s) {
    for (;;) {
        if (!s.empty() && s.front() == ' ') s.remove_prefix(1);
        else if (s.starts_with(kWideBlank)) s.remove_prefix(kWideBlank.size());
        else break;
    }
    for (;;) {
        if (!s.empty() && s.back() == ' ') s.remove_suffix(1);
        else if (s.ends_with(kWideBlank)) s.remove_suffix(kWideBlank.size());
        else break;
    }
    return std::string(s);
}

double leadingNumber(std::string_view s) {
    std::size_t i = 0;
    for (;;) {
        if (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        else if (s.substr(i).starts_with(kWideBlank)) i += kWideBlank.size();
        else break;
    }
    const auto isDigit = [&](std::size_t k) { return k < s.size() && s[k] >= '0' && s[k] <= '9'; };
    const std::size_t begin = i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    bool digits = false;
    while (isDigit(i)) { ++i; digits = true; }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (isDigit(i)) { ++i; digits = true; }
    }
    // A lone sign or point holds no digit and reads as 0, while "-.5" and "5." are accepted.
    if (!digits) return 0.0;
    if (i - begin > 60) return std::strtod(std::string(s.substr(begin, i - begin)).c_str(), nullptr);
    char buf[80];
    std::size_t len = i - begin;
    s.copy(buf, len, begin);
    // An exponent counts only when digits follow it; D is the old spelling of E.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (isDigit(j)) {
            std::size_t end = j;
            while (isDigit(end) && end - i < 12) ++end;
            // strtod does not know D as an exponent mark, so "1D3" is passed on as "1e3". At most
            // 60 characters of mantissa, the e and 11 more fit the 80-byte buffer with its
            // terminator.
            buf[len++] = 'e';
            s.copy(buf + len, end - (i + 1), i + 1);
            len += end - (i + 1);
        }
    }
    buf[len] = '\0';
    return std::strtod(buf, nullptr);
}

// The offset slightly above one half lifts values just under a tie: 2.4995 with d 0 gives 3.
// Negative ties go upward, so -2.5 gives -2.
double roundR(double v, int d) {
    const double scale = std::pow(10.0, d);
    return std::floor(v * scale + static_cast<double>(0.501f)) / scale;
}

std::string picture(double v, int intPlaces, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string s = buf;
    const int width = intPlaces + (decimals > 0 ? 1 + decimals : 0);
    // A number too wide is kept whole behind a percent sign: with 3 places and 2 decimals the
    // width is 6, so 1234.5 becomes "%1234.50". A minus sign uses up one of the places.
    if (static_cast<int>(s.size()) > width) return "%" + s;
    return std::string(width - s.size(), ' ') + s;
}

}  // namespace stats::text
