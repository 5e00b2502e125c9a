#include "core/files/record_file.h"

#include "core/numeric/cp932.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace files {
namespace {

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// What an editor leaves on a line of its own: blanks, tabs, and the
// end-of-file byte with a line end saved after it.
bool holdsNothing(std::string_view bytes)
{
    return bytes.find_first_not_of(std::string_view(" \t\x1A", 3)) == std::string_view::npos;
}

}  // namespace

void FieldCutter::endLine(bool quoted)
{
    state_ = State::LineStart;
    if (!quoted && !lineHasField_ && holdsNothing(field_)) {
        field_.clear();
        return;
    }
    endField(!quoted);
    sink_.lineEnd();
}

void FieldCutter::endField(bool trim)
{
    std::string_view f = field_;
    if (trim) {
        const size_t b = f.find_first_not_of(' ');
        f = b == std::string_view::npos ? std::string_view() : f.substr(b, f.find_last_not_of(' ') - b + 1);
    }
    sink_.field(f);
    lineHasField_ = true;
    field_.clear();
}

void FieldCutter::feed(std::string_view t)
{
    const size_t n = t.size();
    // Where the current state's run of bytes ends in t, from i.
    const auto runEnd = [&t, n](size_t i, char stop) {
        while (i < n && t[i] != stop && !isLineEnd(t[i])) ++i;
        return i;
    };
    size_t i = 0;
    while (i < n) {
        const char c = t[i];
        switch (state_) {
        case State::LineStart:
            // Blank or empty lines hold no field.
            if (c == ' ' || isLineEnd(c)) {
                ++i;
            } else {
                state_ = State::FieldStart;
                lineHasField_ = false;
            }
            break;
        case State::FieldStart:
            if (c == ' ') {
                ++i;
            } else if (c == ',') {
                // Empty fields, at once: a damaged file may be nothing else.
                const size_t from = i;
                while (i < n && t[i] == ',') ++i;
                sink_.emptyFields(i - from);
                lineHasField_ = true;
            } else if (c == '"') {
                state_ = State::Quoted;
                ++i;
            } else {
                state_ = State::Unquoted;  // a comma or line end here ends an empty field
            }
            break;
        case State::Unquoted:
        case State::Quoted: {
            // A quoted field ends at its closing quote or, unclosed, at the
            // line end; an unquoted one at a comma or the line end.
            const bool quoted = state_ == State::Quoted;
            const size_t end = runEnd(i, quoted ? '"' : ',');
            field_.append(t.data() + i, end - i);
            i = end;
            if (i == n) break;
            if (t[i] == '"') {
                endField(false);
                state_ = State::AfterQuote;
                ++i;
            } else if (t[i] == ',') {
                endField(true);
                state_ = State::FieldStart;  // a trailing comma gives one more (empty) field
                ++i;
            } else {
                endLine(quoted);  // LineStart, which skips the line end
            }
            break;
        }
        case State::AfterQuote:
            // Stray text after the quote is ignored.
            i = runEnd(i, ',');
            if (i < n) {
                state_ = t[i] == ',' ? State::FieldStart : State::LineStart;
                if (state_ == State::LineStart) sink_.lineEnd();
                ++i;
            }
            break;
        }
    }
}

void FieldCutter::finish()
{
    if (state_ == State::FieldStart || state_ == State::Unquoted || state_ == State::Quoted)
        endLine(state_ == State::Quoted);
    else if (state_ == State::AfterQuote) sink_.lineEnd();
    state_ = State::LineStart;
}

std::vector<std::string> splitFields(std::string_view t)
{
    struct All final : FieldCutter::Sink {
        std::vector<std::string> fields;
        void field(std::string_view bytes) override { fields.emplace_back(bytes); }
    } all;
    FieldCutter cut(all);
    cut.feed(t);
    cut.finish();
    return std::move(all.fields);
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
// stand. The file is cut as it is read and only the record being read and
// the last complete one are kept: a damaged file of any length (megabytes of
// commas) is read in one pass with little memory.
RecordRead lastRecord(const fs::path& path, int fieldCount, bool decode)
{
    RecordRead r;
    const size_t k = fieldCount > 0 ? static_cast<size_t>(fieldCount) : 0;
    r.fields.assign(k, std::string());
    if (k == 0) return r;
    struct Last final : FieldCutter::Sink {
        Record current, last;
        size_t held = 0, complete = 0;
        bool lineStart = true;                           // no field of this line given yet
        bool currentAtLine = false, lastAtLine = false;  // the record began a line
        void field(std::string_view bytes) override
        {
            if (held == 0) currentAtLine = lineStart;
            lineStart = false;
            current[held].assign(bytes);
            if (++held < current.size()) return;
            last.swap(current);
            held = 0;
            ++complete;
            lastAtLine = currentAtLine;
        }
        // A run of commas of any length costs no more than one record: the
        // whole records it holds are all empty, and only the last one counts.
        void emptyFields(size_t count) override
        {
            for (; count > 0 && held > 0; --count) field({});
            const size_t k = current.size();
            if (const size_t whole = count / k; whole > 0) {
                for (std::string& f : last) f.clear();
                complete += whole;
                count -= whole * k;
                // Only the first of them can begin the line.
                lastAtLine = whole == 1 && lineStart;
                lineStart = false;
            }
            for (; count > 0; --count) field({});
        }
        void lineEnd() override { lineStart = true; }
    };
    try {
        Last last;
        last.current.assign(k, std::string());
        last.last.assign(k, std::string());
        FieldCutter cut(last);
        // End-of-file bytes are held back until a byte follows them: those at
        // the very end are no part of the text.
        size_t eofHeld = 0;
        const bool read = readInChunks(path, [&](std::string_view chunk) {
            const size_t keep = chunk.find_last_not_of(EOF_BYTE);
            if (keep == std::string_view::npos) {
                eofHeld += chunk.size();
                return;
            }
            static const std::string eofRun(256, EOF_BYTE);
            for (size_t m; eofHeld > 0; eofHeld -= m) {
                m = std::min(eofHeld, eofRun.size());
                cut.feed(std::string_view(eofRun).substr(0, m));
            }
            cut.feed(chunk.substr(0, keep + 1));
            eofHeld = chunk.size() - keep - 1;
        });
        if (!read) return r;
        cut.finish();
        if (last.complete > 0) r.fields = std::move(last.last);
        else
            for (size_t f = 0; f < last.held; ++f) r.fields[f] = std::move(last.current[f]);
        if (decode) decodeFields(r.fields);
        r.records = static_cast<int>(std::min<size_t>(last.complete, std::numeric_limits<int>::max()));
        r.whole = last.complete > 0 && last.held == 0 && last.lastAtLine;
        r.found = true;
    } catch (...) {
        r.fields.assign(k, std::string());
        r.records = 0;
        r.whole = false;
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

// A record of fields without a quote or a line end (as good as every record:
// the snapshot of a data set writes one a pair) goes in at once, quotes and
// commas included; false, with nothing written, for any other.
bool appendPlainFields(std::string& line, const auto& fields)
{
    size_t size = CRLF.size();
    bool first = true;
    for (std::string_view field : fields) {
        for (const char c : field)
            if (c == '"' || isLineEnd(c)) return false;
        size += field.size() + 2 + (first ? 0 : 1);
        first = false;
    }
    const size_t at = line.size();
    line.resize(at + size);
    char* out = line.data() + at;
    first = true;
    for (std::string_view field : fields) {
        if (!first) *out++ = ',';
        first = false;
        *out++ = '"';
        if (!field.empty()) std::memcpy(out, field.data(), field.size());
        out += field.size();
        *out++ = '"';
    }
    std::memcpy(out, CRLF.data(), CRLF.size());
    return true;
}

void appendFields(std::string& line, const auto& fields)
{
    if (appendPlainFields(line, fields)) return;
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

namespace {

// A field's text as a record stores it: quote and line breaks replaced as
// formatRecord does, still UTF-8.
std::string storedText(std::string_view text)
{
    std::string line;
    appendFields(line, std::initializer_list<std::string_view>{text});
    // Only the field's own text: without its quotes and the line end.
    return line.substr(1, line.size() - 1 - 1 - CRLF.size());
}

}  // namespace

std::string fieldBytes(std::string_view text) { return encodeText(storedText(text)); }

std::string keptFieldBytes(std::string_view kept, std::string_view text)
{
    const std::string reads = decodeText(kept);
    if (text == reads) return std::string(kept);
    if (reads.find('"') != std::string::npos && storedText(reads) == text) return std::string(kept);
    return fieldBytes(text);
}

void appendRecordBytes(std::string& bytes, const Record& byteFields)
{
    for (size_t i = 0; i < byteFields.size(); ++i) {
        if (i > 0) bytes += ',';
        const bool quoted = byteFields[i].find('"') == std::string::npos;
        if (quoted) bytes += '"';
        bytes += byteFields[i];
        if (quoted) bytes += '"';
    }
    bytes += CRLF;
}

std::string recordBytesFile(const Record& byteFields)
{
    std::string bytes;
    appendRecordBytes(bytes, byteFields);
    bytes += EOF_BYTE;
    return bytes;
}

WriteResult writeRecordBytes(const fs::path& path, const Record& byteFields, Durability durability)
{
    try {
        return replaceFile(path, recordBytesFile(byteFields), durability);
    } catch (const std::exception& e) {
        return writeFailed(path, e.what());
    }
}

}  // namespace files
