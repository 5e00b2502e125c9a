#include "core/numeric/number_read.h"

#include <cmath>

#include "core/numeric/cp932.h"
#include "core/numeric/rounding.h"
#include "core/numeric/text.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

namespace numeric {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int digitValue(char c, int base)
{
    int v = -1;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    return v < base ? v : -1;
}

// Sign, digits and exponent of a decimal number as written.
struct Scan {
    bool negative = false;
    // Views into the text read: no copies, as every value of a data set of
    // tens of thousands of pairs passes through here.
    std::string_view mantissa;  // digits and at most one '.', as written
    char exponentLetter = 0;    // 0, 'E' or 'D'
    std::string_view exponent;  // optional sign and digits
    std::string_view number;    // the mantissa through the exponent, as written
    bool hasPoint = false;
    std::size_t used = 0;
};

// Parses the number at the start of s (after the blanks); false when there is none.
bool scan(std::string_view text, Scan& out)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    const auto at = [&](std::size_t k) { return k < text.size() ? text[k] : '\0'; };

    std::size_t j = i;
    if (at(j) == '+' || at(j) == '-') {
        out.negative = at(j) == '-';
        ++j;
    }
    if (!(isDigit(at(j)) || (at(j) == '.' && isDigit(at(j + 1))))) return false;

    const std::size_t start = j;
    while (isDigit(at(j)) || (at(j) == '.' && !out.hasPoint)) {
        if (at(j) == '.') out.hasPoint = true;
        ++j;
    }
    out.mantissa = text.substr(start, j - start);
    const char e = at(j);
    if (e == 'E' || e == 'e' || e == 'D' || e == 'd') {
        std::size_t k = j + 1;
        const std::size_t expStart = k;
        if (at(k) == '+' || at(k) == '-') ++k;
        if (isDigit(at(k))) {
            while (isDigit(at(k))) ++k;
            out.exponentLetter = (e == 'E' || e == 'e') ? 'E' : 'D';
            out.exponent = text.substr(expStart, k - expStart);
            j = k;
        }
    }
    out.number = text.substr(start, j - start);
    out.used = j;
    return true;
}

// Decimal exponent of the leading digit (value ~ 10^result); the mantissa is
// known to hold a nonzero digit.
long long leadingPower(const Scan& s)
{
    long long exp = 0;
    bool expNeg = false;
    for (char c : s.exponent) {
        if (c == '-') expNeg = true;
        else if (isDigit(c) && exp < 1000000) exp = exp * 10 + (c - '0');
    }
    if (expNeg) exp = -exp;
    const std::size_t point = s.hasPoint ? s.mantissa.find('.') : s.mantissa.size();
    long long pos = 0;  // index among digits only
    for (char c : s.mantissa) {
        if (c == '.') continue;
        if (c != '0') break;
        ++pos;
    }
    return static_cast<long long>(point) - pos - 1 + exp;
}

bool hasNonzeroDigit(std::string_view mantissa)
{
    return mantissa.find_first_of("123456789") != std::string_view::npos;
}

template <typename T>
double parseAs(const Scan& s)
{
    // The digits as written, but for a D exponent, which the reader takes
    // as an E.
    std::string spelled;
    std::string_view t = s.number;
    if (s.exponentLetter == 'D') {
        spelled.assign(s.mantissa);
        spelled += 'e';
        spelled += s.exponent;
        t = spelled;
    }
    T v{};
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        if (leadingPower(s) > 0) throw OverflowError();
        return 0.0;
    }
    const double d = static_cast<double>(v);
    return s.negative ? -d : d;
}

// Where the digits of a number written "&H..." or "&O..." begin, and its
// base; 0 when the text starts no such number.
std::size_t basedDigits(std::string_view text, int& base)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i + 1 >= text.size() || text[i] != '&') return 0;
    const char k = text[i + 1];
    if (k == 'H' || k == 'h') base = 16;
    else if (k == 'O' || k == 'o') base = 8;
    else return 0;
    const std::size_t j = i + 2;
    // The prefix alone is no number, as a sign alone is none.
    if (j >= text.size() || digitValue(text[j], base) < 0) return 0;
    return j;
}

// The value of the "&H" / "&O" digits from `j` on, and where they end;
// infinite when they pass beyond a double.
double basedValue(std::string_view text, std::size_t& j, int base)
{
    double v = 0;
    while (j < text.size() && digitValue(text[j], base) >= 0) v = v * base + digitValue(text[j++], base);
    return v;
}

bool readBased(std::string_view text, NumberReading& out)
{
    int base = 0;
    std::size_t j = basedDigits(text, base);
    if (j == 0) return false;
    const double v = basedValue(text, j, base);
    // Enough digits pass beyond a double like any other number too large.
    if (std::isinf(v)) throw OverflowError();
    out.value = v;
    out.precision = Precision::Whole;
    out.used = j;
    return true;
}

// Where the number a text starts ends, no value worked out (0: no number);
// `base` is that of "&H" / "&O" digits, else 0 and `s` holds the scan.
std::size_t numberEnd(std::string_view text, Scan& s, int& base)
{
    base = 0;
    if (std::size_t j = basedDigits(text, base)) {
        basedValue(text, j, base);
        return j;
    }
    base = 0;
    return scan(text, s) ? s.used : 0;
}

// The value of a plain decimal of at most 15 digits, no exponent, `places`
// of them after the point: its digits as a whole number and a power of ten
// are both exact doubles, so their one quotient is the correctly rounded
// value from_chars gives, at a fraction of its cost.
double shortQuotient(std::int64_t whole, int places, bool negative)
{
    static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (whole == 0) return 0.0;  // every spelling of zero, signed or not
    const double v = static_cast<double>(whole) / kPowers[places];
    return negative ? -v : v;
}

// The value of a scanned plain decimal of at most 15 digits; false for any
// other spelling, which takes the general path.
bool shortDecimal(const Scan& s, double& value)
{
    if (s.exponentLetter != 0 || s.mantissa.size() > 16) return false;
    std::int64_t whole = 0;
    int digits = 0, places = 0;
    bool afterPoint = false;
    for (const char c : s.mantissa) {
        if (c == '.') {
            afterPoint = true;
            continue;
        }
        whole = whole * 10 + (c - '0');
        ++digits;
        places += afterPoint;
    }
    if (digits > 15) return false;
    value = shortQuotient(whole, places, s.negative);
    return true;
}

bool onlyBlanksFrom(std::string_view text, std::size_t end)
{
    return text.find_first_not_of(' ', end) == std::string_view::npos;
}

}  // namespace

NumberReading readNumber(std::string_view text)
{
    NumberReading out;
    if (readBased(text, out)) return out;
    Scan s;
    if (!scan(text, s)) return out;
    out.used = s.used;

    if (s.exponentLetter == 'E') {
        out.precision = Precision::Single;
        out.value = parseAs<float>(s);
    } else if (s.exponentLetter == 'D') {
        out.precision = Precision::Double;
        out.value = parseAs<double>(s);
    } else {
        long long whole = 0;
        const auto r = s.hasPoint ? std::from_chars_result{nullptr, std::errc::invalid_argument}
                                  : std::from_chars(s.mantissa.data(), s.mantissa.data() + s.mantissa.size(), whole);
        const long long signedWhole = s.negative ? -whole : whole;
        if (r.ec == std::errc() && signedWhole >= -2147483648LL && signedWhole <= 2147483647LL) {
            out.precision = Precision::Whole;
            out.value = static_cast<double>(signedWhole);
        } else {
            int significant = 0;
            bool started = false;
            for (char c : s.mantissa) {
                if (c == '.') continue;
                if (c != '0') started = true;
                if (started) ++significant;
            }
            if (significant <= 7) {
                out.precision = Precision::Single;
                out.value = parseAs<float>(s);
            } else {
                out.precision = Precision::Double;
                out.value = parseAs<double>(s);
            }
        }
    }
    if (out.value == 0.0) out.value = 0.0;  // no "-0" from "-0.0"
    return out;
}

bool startsNumber(std::string_view text)
{
    // Only where a number starts counts: a number too large is still one.
    Scan s;
    int base = 0;
    return numberEnd(text, s, base) > 0;
}

bool isWholeNumber(std::string_view text)
{
    // Only where the number ends counts: no value is worked out, so a
    // number too large is still one number.
    Scan s;
    int base = 0;
    const std::size_t end = numberEnd(text, s, base);
    return end > 0 && onlyBlanksFrom(text, end);
}

bool isOneNumber(std::string_view text)
{
    const std::string_view t = trimmed(text);
    std::size_t i = !t.empty() && (t[0] == '+' || t[0] == '-') ? 1 : 0;
    bool digit = false, point = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

bool notOneNumber(std::string_view text) { return !isBlank(text) && !isOneNumber(text); }

std::optional<OneNumber> oneNumber(std::string_view text)
{
    if (!isOneNumber(text)) return std::nullopt;
    OneNumber n{trim(text), 0.0};
    n.value = readValue(n.text, Overflow::SignedInfinity);
    return n;
}

TextReading readText(std::string_view text)
{
    TextReading r;
    Scan s;
    int base = 0;
    const std::size_t end = numberEnd(text, s, base);
    r.startsNumber = end > 0;
    r.wholeNumber = end > 0 && onlyBlanksFrom(text, end);
    if (!r.startsNumber) {
        r.value = 0.0;
    } else if (base != 0) {
        std::size_t j = basedDigits(text, base);
        if (const double v = basedValue(text, j, base); !std::isinf(v)) r.value = v;
    } else if (double v = 0; shortDecimal(s, v)) {
        r.value = v;
    } else if (!hasNonzeroDigit(s.mantissa)) {
        r.value = 0.0;
    } else {
        try {
            r.value = parseAs<double>(s);
        } catch (const OverflowError&) {
        }
    }
    return r;
}

bool isMeasurement(const TextReading& r) { return r.value && r.startsNumber && (*r.value != 0.0 || r.wholeNumber); }

std::size_t readPlainDecimalStart(std::string_view text, ValueReading& r)
{
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* p = begin;
    const bool negative = p != end && *p == '-';
    if (p != end && (*p == '-' || *p == '+')) ++p;
    std::int64_t whole = 0;
    int digits = 0, places = 0;
    const char* point = nullptr;
    for (; p != end; ++p) {
        const char c = *p;
        if (isDigit(c)) {
            // A 16th digit: no plain decimal, however the general reader
            // then reads the text.
            if (++digits > 15) return 0;
            whole = whole * 10 + (c - '0');
        } else if (c == '.' && !point) {
            point = p;
        } else {
            break;
        }
    }
    // A second point or a sign inside the digits: no plain decimal either.
    if (digits == 0) return 0;
    if (p != end && (*p == '.' || *p == '+' || *p == '-')) return 0;
    if (point) places = static_cast<int>(p - point - 1);
    r.number.startsNumber = true;
    r.number.value = shortQuotient(whole, places, negative);
    r.number.wholeNumber = true;
    r.decimals = places;
    r.bytes = static_cast<int>(p - begin);
    r.ascii = true;
    return static_cast<std::size_t>(p - begin);
}

bool readPlainDecimal(std::string_view text, ValueReading& r)
{
    // Only a text that is one plain decimal to its end: what follows the
    // digits must be nothing at all.
    ValueReading read = r;
    if (readPlainDecimalStart(text, read) != text.size() || text.empty()) return false;
    r = read;
    return true;
}

ValueReading readValueText(std::string_view text)
{
    ValueReading r;
    if (readPlainDecimal(text, r)) return r;
    r.number = readText(text);
    r.ascii = cp932::isAscii(text);
    if (r.ascii) {
        // One byte a character: the decimals are the characters after the
        // last point of the trimmed text.
        const std::string_view t = trimmed(text);
        const std::size_t point = t.rfind('.');
        r.bytes = static_cast<int>(text.size());
        r.decimals = point == std::string_view::npos ? 0 : static_cast<int>(t.size() - point - 1);
    } else {
        r.bytes = cp932::byteLength(text);
        r.decimals = decimalCount(text);
    }
    return r;
}

double val(std::string_view text)
{
    NumberReading based;
    if (readBased(text, based)) return based.value;
    Scan s;
    if (!scan(text, s)) return 0.0;
    if (!hasNonzeroDigit(s.mantissa)) return 0.0;
    return parseAs<double>(s);
}

double valTyped(std::string_view text) { return readNumber(text).value; }

std::optional<double> readValueInRange(std::string_view text, Digits digits)
{
    try {
        return digits == Digits::Implied ? valTyped(text) : val(text);
    } catch (const OverflowError&) {
        return std::nullopt;
    }
}

double readValue(std::string_view text, Overflow overflow, Digits digits)
{
    if (overflow == Overflow::Throw) return digits == Digits::Implied ? valTyped(text) : val(text);
    if (const std::optional<double> v = readValueInRange(text, digits)) return *v;
    if (overflow == Overflow::Zero) return 0.0;
    // Only a number can overflow, so its sign is the first character after
    // the leading blanks ("&H" digits are never negative).
    const std::size_t first = text.find_first_not_of(' ');
    const bool negative = first != std::string_view::npos && text[first] == '-';
    return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
}

std::optional<short> readInt16(std::string_view text)
{
    const std::optional<double> v = readValueInRange(text);
    return v ? int16Of(*v) : std::nullopt;
}

}  // namespace numeric
