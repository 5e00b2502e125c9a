/*
 * Blanks are stripped by narrowing a view from each end, so nothing is copied until a std::string
 * is built from the result. The blank test and the decimal count both work on the view trimmed at
 * both ends. Views returned here point into the caller's text and must not outlive it.
 */
#include "core/numeric/text.h"

#include "core/numeric/cp932.h"

namespace numeric {
namespace {

constexpr std::string_view kIdeographicBlank = "\xE3\x80\x80";  // U+3000

// Every value text passes here: the blank is compared only where its first
// (or last) byte stands.
std::string_view dropFront(std::string_view s)
{
    for (;;) {
        if (s.empty()) return s;
        if (s.front() == ' ') s.remove_prefix(1);
        else if (s.front() == kIdeographicBlank.front() && s.starts_with(kIdeographicBlank)) s.remove_prefix(3);
        else return s;
    }
}

std::string_view dropBack(std::string_view s)
{
    // Byte 0x80 also ends other UTF-8 characters, so all three bytes must match before a cut.
    for (;;) {
        if (s.empty()) return s;
        if (s.back() == ' ') s.remove_suffix(1);
        else if (s.back() == kIdeographicBlank.back() && s.ends_with(kIdeographicBlank)) s.remove_suffix(3);
        else return s;
    }
}

}  // namespace

std::string_view trimmed(std::string_view text) { return dropBack(dropFront(text)); }
std::string trim(std::string_view text) { return std::string(trimmed(text)); }
std::string trimLeft(std::string_view text) { return std::string(dropFront(text)); }
std::string trimRight(std::string_view text) { return std::string(dropBack(text)); }

bool isBlank(std::string_view text) { return trimmed(text).empty(); }

int decimalCount(std::string_view text)
{
    const std::string_view t = trimmed(text);
    const size_t p = t.rfind('.');
    if (p == std::string_view::npos) return 0;
    // Whatever follows the last point counts, digit or not: "12.5kg" gives 3, "1.2.3" gives 1.
    return cp932::byteLength(t.substr(p + 1));
}

std::string_view withoutByteOrderMark(std::string_view text)
{
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    // substr clamps its length, so a text shorter than the mark simply compares unequal.
    if (text.substr(0, mark.size()) == mark) text.remove_prefix(mark.size());
    return text;
}

std::string withoutLineBreaks(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\r' && c != '\n') out += c;
    return out;
}

}  // namespace numeric
