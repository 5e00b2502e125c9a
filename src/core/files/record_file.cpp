#include "core/files/record_file.h"

#include "core/numeric/cp932.h"

#include <algorithm>

namespace files {
namespace {

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// Skips one line end (CR LF, CR or LF) at i.
size_t skipLineEnd(std::string_view t, size_t i)
{
    if (i < t.size() && t[i] == '\r') ++i;
    if (i < t.size() && t[i] == '\n') ++i;
    return i;
}

std::string trimHalfWidth(std::string_view s)
{
    size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(' ');
    return std::string(s.substr(b, e - b + 1));
}

}  // namespace

std::vector<std::string> splitFields(std::string_view t)
{
    std::vector<std::string> out;
    size_t i = 0;
    const size_t n = t.size();
    while (i < n) {
        // Blank or empty lines hold no field.
        size_t j = i;
        while (j < n && t[j] == ' ') ++j;
        if (j >= n) break;
        if (isLineEnd(t[j])) {
            i = skipLineEnd(t, j);
            continue;
        }

        // One line: fields until its end.
        i = j;
        for (;;) {
            while (i < n && t[i] == ' ') ++i;
            if (i < n && t[i] == '"') {
                size_t close = i + 1;
                while (close < n && t[close] != '"' && !isLineEnd(t[close])) ++close;
                out.emplace_back(t.substr(i + 1, close - i - 1));
                i = close < n && t[close] == '"' ? close + 1 : close;
                while (i < n && t[i] != ',' && !isLineEnd(t[i])) ++i;  // stray text after the quote
            } else {
                size_t end = i;
                while (end < n && t[end] != ',' && !isLineEnd(t[end])) ++end;
                out.push_back(trimHalfWidth(t.substr(i, end - i)));
                i = end;
            }
            if (i < n && t[i] == ',') {
                ++i;
                continue;
            }  // a trailing comma gives one more (empty) field
            i = skipLineEnd(t, i);
            break;
        }
    }
    return out;
}

namespace {

// The fields of a record file's bytes. A file is cut into fields on its bytes
// and each field decoded on its own: no quote, comma, blank or line end is
// ever the second byte of a double-byte character, while decoding the whole
// text first would let a field's last byte that reads as the first of two
// (another editor's UTF-8, a stray byte) take the quote or comma after it,
// and every later field would move.
void decodeFields(std::vector<std::string>& fields)
{
    for (std::string& f : fields)
        if (!cp932::isAscii(f)) f = decodeText(f);
}

// The last complete record of K fields of a file, decoded or as its bytes
// stand.
RecordRead lastRecord(const fs::path& path, int fieldCount, bool decode)
{
    RecordRead r;
    const size_t k = fieldCount > 0 ? static_cast<size_t>(fieldCount) : 0;
    r.fields.assign(k, std::string());
    try {
        auto bytes = readAllBytes(path);
        if (!bytes || k == 0) return r;
        const std::vector<std::string> all = splitFields(withoutTrailingEof(*bytes));
        const size_t complete = all.size() / k;
        const size_t first = complete > 0 ? (complete - 1) * k : 0;
        for (size_t f = 0; f < k && first + f < all.size(); ++f) r.fields[f] = all[first + f];
        if (decode) decodeFields(r.fields);
        r.records = static_cast<int>(complete);
        r.found = true;
    } catch (...) {
        r.fields.assign(k, std::string());
        r.records = 0;
    }
    return r;
}

}  // namespace

RecordRead readLastRecord(const fs::path& path, int fieldCount) { return lastRecord(path, fieldCount, true); }

RecordRead readLastRecordBytes(const fs::path& path, int fieldCount) { return lastRecord(path, fieldCount, false); }

std::optional<std::vector<Record>> readAllRecords(const fs::path& path, int fieldCount)
{
    try {
        auto bytes = readAllBytes(path);
        if (!bytes || fieldCount <= 0) return std::nullopt;
        const size_t k = static_cast<size_t>(fieldCount);
        std::vector<std::string> all = splitFields(withoutTrailingEof(*bytes));
        decodeFields(all);
        std::vector<Record> out;
        out.reserve(all.size() / k);
        for (size_t i = 0; i + k <= all.size(); i += k)
            out.emplace_back(std::make_move_iterator(all.begin() + static_cast<long>(i)),
                             std::make_move_iterator(all.begin() + static_cast<long>(i + k)));
        return out;
    } catch (...) {
        return std::nullopt;
    }
}

namespace {

void appendFields(std::string& line, const auto& fields)
{
    bool first = true;
    for (std::string_view field : fields) {
        if (!first) line += ',';
        first = false;
        line += '"';
        // Stretches without a character to replace go in whole.
        size_t from = 0;
        for (size_t i = 0; i < field.size(); ++i) {
            const char c = field[i];
            if (c != '"' && !isLineEnd(c)) continue;
            line.append(field.data() + from, i - from);
            line += c == '"' ? "\xEF\xBC\x82" : " ";  // U+FF02; a line end becomes a blank
            from = i + 1;
        }
        line.append(field.data() + from, field.size() - from);
        line += '"';
    }
    line += CRLF;
}

}  // namespace

std::string formatRecord(const Record& fields)
{
    std::string line;
    appendFields(line, fields);
    return line;
}

void appendRecord(std::string& text, std::initializer_list<std::string_view> fields) { appendFields(text, fields); }

std::string recordFileBytes(std::string_view lines)
{
    std::string bytes = encodeText(lines);
    bytes += EOF_BYTE;
    return bytes;
}

WriteResult writeRecordText(const fs::path& path, std::string_view lines, Durability durability)
{
    try {
        return replaceFile(path, recordFileBytes(lines), durability);
    } catch (const std::exception& e) {
        return writeFailed(path, e.what());
    }
}

WriteResult writeRecords(const fs::path& path, const std::vector<Record>& records, Durability durability)
{
    try {
        std::string text;
        for (const Record& r : records) appendFields(text, r);
        return writeRecordText(path, text, durability);
    } catch (const std::exception& e) {
        return writeFailed(path, e.what());
    }
}

WriteResult writeRecord(const fs::path& path, const Record& fields, Durability durability)
{
    return writeRecords(path, std::vector<Record>{fields}, durability);
}

std::string fieldBytes(std::string_view text)
{
    std::string line;
    appendFields(line, std::initializer_list<std::string_view>{text});
    // Only the field's own text: without its quotes and the line end.
    return encodeText(std::string_view(line).substr(1, line.size() - 1 - 1 - CRLF.size()));
}

WriteResult writeRecordBytes(const fs::path& path, const Record& byteFields, Durability durability)
{
    try {
        std::string bytes;
        for (size_t i = 0; i < byteFields.size(); ++i) {
            if (i > 0) bytes += ',';
            bytes += '"';
            bytes += byteFields[i];
            bytes += '"';
        }
        bytes += CRLF;
        bytes += EOF_BYTE;
        return replaceFile(path, bytes, durability);
    } catch (const std::exception& e) {
        return writeFailed(path, e.what());
    }
}

}  // namespace files
