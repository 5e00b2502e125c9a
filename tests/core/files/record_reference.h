#pragma once
// The record reader as it was before it streamed, kept as the reference the
// streaming one must agree with: the whole text cut into fields at once, the
// last complete record taken from them.
#include "core/files/record_file.h"

#include <string>
#include <string_view>
#include <vector>

namespace testutil::reference {

// `firstOfLine`, when given, gets for each field whether it begins its line.
inline std::vector<std::string> splitFields(std::string_view t, std::vector<bool>* firstOfLine = nullptr)
{
    const auto isLineEnd = [](char c) { return c == '\r' || c == '\n'; };
    const auto skipLineEnd = [&t](size_t i) {
        if (i < t.size() && t[i] == '\r') ++i;
        if (i < t.size() && t[i] == '\n') ++i;
        return i;
    };
    const auto trim = [](std::string_view s) {
        const size_t b = s.find_first_not_of(' ');
        return b == std::string_view::npos ? std::string() : std::string(s.substr(b, s.find_last_not_of(' ') - b + 1));
    };
    std::vector<std::string> out;
    size_t i = 0;
    const size_t n = t.size();
    while (i < n) {
        size_t j = i;
        while (j < n && t[j] == ' ') ++j;
        if (j >= n) break;
        if (isLineEnd(t[j])) {
            i = skipLineEnd(j);
            continue;
        }
        i = j;
        const size_t lineFirst = out.size();
        for (;;) {
            while (i < n && t[i] == ' ') ++i;
            if (i < n && t[i] == '"') {
                size_t close = i + 1;
                while (close < n && t[close] != '"' && !isLineEnd(t[close])) ++close;
                out.emplace_back(t.substr(i + 1, close - i - 1));
                i = close < n && t[close] == '"' ? close + 1 : close;
                while (i < n && t[i] != ',' && !isLineEnd(t[i])) ++i;
            } else {
                size_t end = i;
                while (end < n && t[end] != ',' && !isLineEnd(t[end])) ++end;
                // A line of nothing but blanks, tabs and end-of-file bytes holds no field.
                const bool lineAlone = out.size() == lineFirst && (end == n || isLineEnd(t[end]));
                if (lineAlone && t.substr(i, end - i).find_first_not_of(std::string_view(" \t\x1A", 3)) ==
                                     std::string_view::npos) {
                    i = skipLineEnd(end);
                    break;
                }
                out.push_back(trim(t.substr(i, end - i)));
                i = end;
            }
            if (i < n && t[i] == ',') {
                ++i;
                continue;
            }
            i = skipLineEnd(i);
            break;
        }
        if (firstOfLine && out.size() > lineFirst) {
            firstOfLine->resize(out.size(), false);
            (*firstOfLine)[lineFirst] = true;
        }
    }
    return out;
}

// The last complete record of K fields of a file's bytes, as they stand.
inline files::RecordRead lastRecordBytes(std::string_view fileBytes, size_t k)
{
    files::RecordRead r;
    r.found = true;
    r.fields.assign(k, std::string());
    std::vector<bool> firstOfLine;
    const std::vector<std::string> all = splitFields(files::withoutTrailingEof(fileBytes), &firstOfLine);
    const size_t complete = all.size() / k;
    const size_t first = complete > 0 ? (complete - 1) * k : 0;
    for (size_t f = 0; f < k && first + f < all.size(); ++f) r.fields[f] = all[first + f];
    r.records = static_cast<int>(complete);
    r.whole = complete > 0 && all.size() % k == 0 && firstOfLine[first];
    return r;
}

}  // namespace testutil::reference
