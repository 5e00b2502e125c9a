#include "core/files/stored_path.h"

#include "core/files/file_io.h"
#include "core/numeric/text.h"

namespace files {
namespace {

// Bytes the escaped form writes as they are: none that a trim, a quoted
// field or the escape itself would take for something else.
bool keptAsIs(unsigned char c) { return c > ' ' && c < 0x7F && c != '%' && c != '"'; }

int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string storedPathBytes(std::string_view path, std::string_view ordinary)
{
    if (numeric::trim(decodeText(ordinary)) == path) return std::string(ordinary);
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out(1, STORED_PATH_LEAD);
    out.reserve(path.size() * 3 + 1);
    for (const char ch : path) {
        const auto c = static_cast<unsigned char>(ch);
        if (keptAsIs(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

std::optional<std::string> storedPathFromBytes(std::string_view bytes)
{
    const auto named = [](std::string path) -> std::optional<std::string> {
        if (path.find('\0') != std::string::npos) return std::nullopt;
        return path;
    };
    const std::string_view kept = numeric::trimmed(bytes);
    if (kept.empty() || kept.front() != STORED_PATH_LEAD) return named(numeric::trim(decodeText(bytes)));
    std::string path;
    path.reserve(kept.size());
    for (size_t i = 1; i < kept.size(); ++i) {
        if (kept[i] != '%') {
            path += kept[i];
            continue;
        }
        // An escape cut short (a path longer than its field) ends the path.
        const int hi = i + 1 < kept.size() ? hexValue(kept[i + 1]) : -1;
        const int lo = i + 2 < kept.size() ? hexValue(kept[i + 2]) : -1;
        if (hi < 0 || lo < 0) break;
        path += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return named(std::move(path));
}

}  // namespace files
