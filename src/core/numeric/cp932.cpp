#include "core/numeric/cp932.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iconv.h>

namespace cp932 {
namespace {

std::string convert(const char* to, const char* from, std::string_view in, const char* bad)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(in);
    std::string out;
    out.reserve(in.size() * 2 + 4);
    char buf[4096];
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    while (srcLeft > 0) {
        char* dst = buf;
        size_t dstLeft = sizeof buf;
        size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buf, dst - buf);
        if (r == static_cast<size_t>(-1)) {
            if (errno == E2BIG) continue;
            // Unconvertible or truncated input: substitute and skip one
            // character (a whole UTF-8 sequence when reading UTF-8).
            out += bad;
            size_t skip = 1;
            if (std::string_view(from) == "UTF-8") {
                unsigned char c = static_cast<unsigned char>(*src);
                skip = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            } else {
                unsigned char c = static_cast<unsigned char>(*src);
                bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
                skip = (lead && srcLeft >= 2) ? 2 : 1;
            }
            if (skip > srcLeft) skip = srcLeft;
            src += skip;
            srcLeft -= skip;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return out;
}

// Number of bytes of the UTF-8 sequence starting with c.
size_t utf8Len(unsigned char c) { return c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4; }

int charBytes(std::string_view ch)
{
    if (ch.size() == 1) return 1;
    // Half-width katakana (U+FF61..U+FF9F) are single bytes in CP932.
    if (ch.size() == 3) {
        unsigned cp = ((ch[0] & 0x0F) << 12) | ((ch[1] & 0x3F) << 6) | (ch[2] & 0x3F);
        if (cp >= 0xFF61 && cp <= 0xFF9F) return 1;
    }
    return static_cast<int>(fromUtf8(ch).size());
}

constexpr std::string_view kMicroSign = "\u00B5", kGreekMu = "\u03BC";
// What toUtf8 reads for bytes of a file that no character gives: the file
// holds them already, and the writers keep them byte for byte.
constexpr std::string_view kReplacement = "\uFFFD";

// The micro sign as the Greek μ of code page 932.
std::string withGreekMu(std::string_view utf8)
{
    std::string out(utf8);
    for (size_t at = out.find(kMicroSign); at != std::string::npos; at = out.find(kMicroSign, at + kGreekMu.size()))
        out.replace(at, kMicroSign.size(), kGreekMu);
    return out;
}

// The bytes of one character, or nothing when code page 932 has none for it.
std::optional<std::string> heldBytes(std::string_view ch)
{
    const std::string bytes = convert("CP932", "UTF-8", withGreekMu(ch), "");
    if (bytes.empty()) return std::nullopt;
    return bytes;
}

// Calls f(character) for each UTF-8 character of the text.
template <class F>
void eachChar(std::string_view utf8, F f)
{
    for (size_t i = 0; i < utf8.size();) {
        size_t l = utf8Len(static_cast<unsigned char>(utf8[i]));
        if (l > utf8.size() - i) l = utf8.size() - i;
        f(utf8.substr(i, l));
        i += l;
    }
}

}  // namespace

std::string fromUtf8(std::string_view utf8) { return convert("CP932", "UTF-8", withGreekMu(utf8), "?"); }

std::string heldText(std::string_view utf8)
{
    if (isAscii(utf8)) return std::string(utf8);
    std::string out;
    out.reserve(utf8.size());
    eachChar(utf8, [&](std::string_view ch) {
        const std::optional<std::string> bytes = ch.size() == 1 ? std::nullopt : heldBytes(ch);
        out += bytes ? toUtf8(*bytes) : std::string(ch);
    });
    return out;
}

std::optional<std::string> firstUnheld(std::string_view utf8)
{
    std::optional<std::string> first;
    if (isAscii(utf8)) return first;
    eachChar(utf8, [&](std::string_view ch) {
        if (!first && ch.size() > 1 && ch != kReplacement && !heldBytes(ch)) first = std::string(ch);
    });
    return first;
}

std::string toUtf8(std::string_view bytes) { return convert("UTF-8", "CP932", bytes, "\xEF\xBF\xBD"); }

int byteLength(std::string_view utf8)
{
    if (isAscii(utf8)) return static_cast<int>(utf8.size());  // every value of nearly every file
    int n = 0;
    for (size_t i = 0; i < utf8.size();) {
        size_t l = utf8Len(static_cast<unsigned char>(utf8[i]));
        if (l == 1) {
            ++n;
            ++i;
            continue;
        }
        n += charBytes(utf8.substr(i, l));
        i += l;
    }
    return n;
}

std::string midBytes(std::string_view utf8, int start1, int count)
{
    std::string out;
    int pos = 1;  // CP932 byte position of the next character
    for (size_t i = 0; i < utf8.size();) {
        size_t l = utf8Len(static_cast<unsigned char>(utf8[i]));
        if (l > utf8.size() - i) l = utf8.size() - i;
        std::string_view ch = utf8.substr(i, l);
        int b = l == 1 ? 1 : charBytes(ch);
        bool afterStart = pos >= start1;
        bool beforeEnd = count < 0 || pos + b - 1 < start1 + count;
        if (afterStart && beforeEnd) out.append(ch);
        else if (afterStart) break;
        pos += b;
        i += l;
    }
    return out;
}

std::string leftBytes(std::string_view utf8, int n)
{
    if (n <= 0) return {};
    return midBytes(utf8, 1, n);
}

bool isAscii(std::string_view text)
{
    // Eight bytes at a time: every row and value of a data set passes here.
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, text.data() + i, sizeof w);
        if (w & kHighBits) return false;
    }
    for (; i < text.size(); ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
    return true;
}

bool holdsDoubleByte(std::string_view utf8)
{
    // Only characters beyond ASCII can take two bytes; most texts are plain.
    if (isAscii(utf8)) return false;
    const std::string bytes = fromUtf8(utf8);
    return std::any_of(bytes.begin(), bytes.end(), [](char ch) {
        const auto b = static_cast<unsigned char>(ch);
        return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    });
}

}  // namespace cp932
