#include "core/files/pair_file.h"

#include "core/files/record_file.h"
#include "core/numeric/cp932.h"
#include "core/numeric/text.h"

#include <algorithm>
#include <cstring>

namespace files {
namespace {

// The lines of `bytes` one after another, each without its line end (CR LF,
// CR or LF). The next CR and the next LF are each looked for once they are
// passed, by memchr: a file whose lines end in LF alone (no CR to find) is
// searched once for a CR, not once a line.
class LineCursor {
public:
    explicit LineCursor(std::string_view bytes) : bytes_(bytes) {}
    bool atEnd() const { return pos_ >= bytes_.size(); }
    // The position after the last line end taken.
    size_t position() const { return pos_; }
    // Goes on from `pos`, the start of a line a reader took on its own.
    void skipTo(size_t pos) { pos_ = pos; }
    std::string_view next()
    {
        const size_t start = pos_;
        const size_t end = std::min(ahead('\r', cr_), ahead('\n', lf_));
        pos_ = end;
        if (pos_ < bytes_.size() && bytes_[pos_] == '\r') ++pos_;
        if (pos_ < bytes_.size() && bytes_[pos_] == '\n' && (pos_ == end || bytes_[pos_ - 1] == '\r')) ++pos_;
        return bytes_.substr(start, end - start);
    }

private:
    // The next `c` at or after the position (the end of the bytes when none).
    size_t ahead(char c, size_t& found)
    {
        if (pos_ >= bytes_.size()) return bytes_.size();
        if (found < pos_ || found == kUnknown) {
            const void* at = std::memchr(bytes_.data() + pos_, c, bytes_.size() - pos_);
            found = at ? static_cast<size_t>(static_cast<const char*>(at) - bytes_.data()) : bytes_.size();
        }
        return found;
    }
    static constexpr size_t kUnknown = static_cast<size_t>(-1);
    std::string_view bytes_;
    size_t pos_ = 0;
    size_t cr_ = kUnknown;
    size_t lf_ = kUnknown;
};

std::string padTo(std::string_view text, int columns)
{
    std::string s = cp932::leftBytes(numeric::trim(text), columns);
    s.append(static_cast<size_t>(std::max(0, columns - cp932::byteLength(s))), ' ');
    return s;
}

WriteResult writeLines(const fs::path& path, const std::vector<PairText>& pairs, bool padded, bool eofByte,
                       const KeptLines& kept = {})
{
    try {
        std::string bytes = kept.byteOrderMark;
        std::string text;  // the pairs since the last kept line, encoded together
        text.reserve(pairs.size() * 29 + 1);
        size_t next = 0;
        const auto keptUpTo = [&](size_t pairsWritten) {
            if (next >= kept.lines.size() || kept.lines[next].pairsBefore > pairsWritten) return;
            bytes += encodeText(text);
            text.clear();
            for (; next < kept.lines.size() && kept.lines[next].pairsBefore <= pairsWritten; ++next)
                bytes += kept.lines[next].bytes;
        };
        keptUpTo(0);
        for (size_t i = 0; i < pairs.size(); ++i) {
            text += padded ? paddedPairLine(pairs[i].x, pairs[i].y) : plainPairLine(pairs[i].x, pairs[i].y);
            keptUpTo(i + 1);
        }
        bytes += encodeText(text);
        // Lines whose place is beyond the pairs there are now: after the last pair.
        for (; next < kept.lines.size(); ++next) bytes += kept.lines[next].bytes;
        bytes += kept.rest;
        if (eofByte) bytes += EOF_BYTE;
        return replaceFile(path, bytes);
    } catch (const std::exception& e) {
        return writeFailed(path, e.what());
    }
}

// The line from its first character that is no space, the full-width one
// (0x81 0x40) included: a quote there opens a quoted value.
std::string_view fromFirstNonBlank(std::string_view line)
{
    for (;;) {
        if (line.starts_with(' ')) line.remove_prefix(1);
        else if (line.starts_with("\x81\x40")) line.remove_prefix(2);
        else return line;
    }
}

// A value's bytes as its text, trimmed, and what that text reads as: each
// value is read here once. Values of single-byte characters (all but a few
// files) are taken as they stand.
std::string valueText(std::string_view bytes, numeric::ValueReading& reading)
{
    if (cp932::isAscii(bytes)) {
        const std::string_view text = numeric::trimmed(bytes);
        reading = numeric::readValueText(text);
        return std::string(text);
    }
    std::string text = numeric::trim(decodeText(bytes));
    reading = numeric::readValueText(text);
    return text;
}

// Where the line whose line end (CR LF, CR or LF, as LineCursor takes one)
// starts at `end` is followed by the next: after that line end.
size_t afterLineEnd(std::string_view bytes, size_t end)
{
    if (end < bytes.size() && bytes[end] == '\r') ++end;
    else if (end < bytes.size() && bytes[end] == '\n') return end + 1;
    if (end < bytes.size() && bytes[end] == '\n') ++end;
    return end;
}

// Where the values of a plain line stand in it.
struct PlainLine {
    size_t length = 0;  // the line without its line end
    size_t x = 0, xLength = 0;
    size_t y = 0, yLength = 0;
};

// A line of two plain decimals around its one comma, half-width blanks
// beside them (as good as every line of a data file), at the start of
// `rest`: its end found, both values cut out and read in one pass over its
// bytes, as the general path would take and read them. False, with `line`
// and `read` as they were, for any other line.
bool plainPair(std::string_view rest, PlainLine& line, PairReading& read)
{
    size_t i = 0;
    const size_t n = rest.size();
    const auto blanks = [&] {
        while (i < n && rest[i] == ' ') ++i;
    };
    blanks();
    numeric::ValueReading x = read.x, y = read.y;
    const size_t xAt = i;
    const size_t xLength = numeric::readPlainDecimalStart(rest.substr(i), x);
    if (xLength == 0) return false;
    i += xLength;
    blanks();
    if (i >= n || rest[i] != ',') return false;
    ++i;
    blanks();
    const size_t yAt = i;
    const size_t yLength = numeric::readPlainDecimalStart(rest.substr(i), y);
    if (yLength == 0) return false;
    i += yLength;
    blanks();
    if (i < n && rest[i] != '\r' && rest[i] != '\n') return false;
    read.x = x;
    read.y = y;
    line = {i, xAt, xLength, yAt, yLength};
    return true;
}

// A pair the data set takes, which the limit counts: both texts are
// measurements and neither holds a double-byte character (the open empties
// such a text). A heading, a comment, a QC marker or a value missing gives
// a row that the calculation leaves out, and counts toward no limit.
bool isDatum(const PairText& p, const PairReading& r, bool heading)
{
    if (heading || p.x.empty() || p.y.empty()) return false;
    if (!numeric::isMeasurement(r.x.number) || !numeric::isMeasurement(r.y.number)) return false;
    return (r.x.ascii || !cp932::holdsDoubleByte(p.x)) && (r.y.ascii || !cp932::holdsDoubleByte(p.y));
}

}  // namespace

int countColumns(std::string_view line) { return static_cast<int>(std::count(line.begin(), line.end(), ',')) + 1; }

namespace {

// The line refuses the file: its columns, and where it stands for the
// message to show it.
void refuse(PairReadResult& r, std::string_view line, int lineNo)
{
    r.status = PairReadStatus::NotTwoColumns;
    r.columns = countColumns(line);
    r.refused = {lineNo, static_cast<size_t>(line.data() - r.bytes.data()), line.size()};
    r.pairs.clear();
    r.readings.clear();
}

// A value's text (trimmed) is one number to its end, tabs after it aside:
// the number rules read "5\t" as 5, as they read "5 ".
bool isOneNumber(std::string_view text, const numeric::ValueReading& reading)
{
    if (reading.number.wholeNumber) return true;
    if (!reading.number.startsNumber || !text.ends_with('\t')) return false;
    return numeric::isWholeNumber(text.substr(0, text.find_last_not_of(" \t") + 1));
}

// The first field of a line, cut as its X would be, is one number to its end.
bool firstFieldIsOneNumber(std::string_view line)
{
    numeric::ValueReading first;
    if (line.find('"') == std::string_view::npos)
        return isOneNumber(valueText(line.substr(0, line.find(',')), first), first);
    const std::vector<std::string> f = splitFields(fromFirstNonBlank(line));
    return !f.empty() && isOneNumber(valueText(f[0], first), first);
}

// A field cut at the commas of its line that holds nothing but blanks, in
// quotes or not ("", " ").
bool isBlankField(std::string_view field)
{
    if (isBlankLine(field)) return true;
    const size_t open = field.find('"');
    const size_t close = field.rfind('"');
    return open != close && isBlankLine(field.substr(0, open)) &&
           isBlankLine(field.substr(open + 1, close - open - 1)) && isBlankLine(field.substr(close + 1));
}

// Every field after the second of a line of more than two columns, cut at
// each comma whether quoted or not, holds nothing but blanks.
bool blankAfterSecondComma(std::string_view line)
{
    std::string_view rest = line.substr(line.find(',', line.find(',') + 1) + 1);
    for (size_t comma; (comma = rest.find(',')) != std::string_view::npos; rest.remove_prefix(comma + 1))
        if (!isBlankField(rest.substr(0, comma))) return false;
    return isBlankField(rest);
}

// Every field after the second of a line holds nothing but blanks: the empty
// column an export writes after the pair ("2.23,2.37,") is no field.
bool blankBeyondTwo(std::string_view line)
{
    if (line.find('"') != std::string_view::npos) {
        const std::vector<std::string> f = splitFields(fromFirstNonBlank(line));
        return f.size() > 2 &&
               std::all_of(f.begin() + 2, f.end(), [](const std::string& t) { return isBlankLine(t); });
    }
    return blankAfterSecondComma(line);
}

}  // namespace

int firstLineColumns(std::string_view line)
{
    const int columns = countColumns(line);
    return columns > 2 && blankAfterSecondComma(line) ? 2 : columns;
}

namespace {

PairReadResult readPairs(const fs::path& path, const std::function<bool(const PairReadProgress&)>& onPair)
{
    PairReadResult r;
    auto raw = readAllBytes(path);
    if (!raw) {
        r.status = PairReadStatus::NotTwoColumns;
        r.columns = 1;
        r.refused.number = 1;
        return r;
    }
    r.opened = true;
    r.fileBytes = raw->size();
    r.bytes = std::move(*raw);
    const std::string_view bytes = withoutTrailingEof(numeric::withoutByteOrderMark(r.bytes));
    r.byteOrderMark = static_cast<size_t>(bytes.data() - r.bytes.data());
    // A pair takes two bytes at least ("1" and a line end).
    r.pairs.reserve(std::min<size_t>(bytes.size() / 2 + 1, static_cast<size_t>(MAX_PAIRS)));
    r.readings.reserve(r.pairs.capacity());
    r.lines.reserve(r.pairs.capacity());

    LineCursor lines(bytes);
    int lineNo = 0;
    const numeric::ValueReading noValue = numeric::readValueText({});  // of a value the line does not hold
    PairReadProgress progress;
    progress.fileBytes = r.fileBytes;
    // The callback's share of the reading: a call every so many pairs, not
    // one a pair (see PROGRESS_PAIRS).
    size_t reported = 0;          // pairs when the callback was last called
    std::uintmax_t reportedAt = 0;  // bytes read then
    std::uintmax_t lastPairEnd = 0; // bytes read after the last pair
    const auto report = [&] {
        reported = r.pairs.size();
        reportedAt = progress.bytesRead = lastPairEnd;
        progress.pairs = static_cast<int>(r.pairs.size());
        return !onPair || onPair(progress);
    };
    size_t at = 0;  // where the next line starts
    int data = 0;   // pairs read that are data
    while (at < bytes.size() || lineNo == 0) {
        ++lineNo;
        // The line is cut into its values on its bytes and each value decoded
        // on its own: no comma or quote is ever the second byte of a
        // double-byte character, while decoding the whole line first would
        // let a stray byte that reads as the first of two take the comma or
        // quote after it.
        PlainLine plainLine;
        PairReading plainRead{noValue, noValue};
        const bool plain = plainPair(bytes.substr(at), plainLine, plainRead);
        std::string_view line;
        if (plain) {
            line = bytes.substr(at, plainLine.length);
            at = afterLineEnd(bytes, at + plainLine.length);
            lines.skipTo(at);
        } else {
            line = lines.next();
            at = lines.position();
        }
        const size_t pos = at;
        const bool blank = !plain && isBlankLine(line);
        if (blank) {
            // A run is kept as one: a file of blank lines costs no more than its bytes.
            const size_t start = static_cast<size_t>(line.data() - r.bytes.data());
            const size_t length = static_cast<size_t>(bytes.data() + pos - line.data());
            if (!r.blanks.empty() && r.blanks.back().start + r.blanks.back().length == start) {
                ++r.blanks.back().count;
                r.blanks.back().length += length;
            } else {
                r.blanks.push_back({lineNo, 1, start, length, r.pairs.size()});
            }
        }
        if (r.limitReached) {  // the rest of the file is not read; any pair in it is lost
            if (blank) continue;
            r.cut = true;
            r.restStart = static_cast<size_t>(line.data() - r.bytes.data());
            r.restLength = static_cast<size_t>(bytes.data() + bytes.size() - line.data());
            break;
        }
        bool beyondTwo = false;
        if (!plain) {
            const size_t comma = line.find(',');
            beyondTwo = comma != std::string_view::npos && line.find(',', comma + 1) != std::string_view::npos;
            if (lineNo == 1 && firstLineColumns(line) != 2) {
                refuse(r, line, lineNo);
                return r;
            }
            if (blank) continue;
        }
        // The texts are built where the pairs keep them.
        PairText& p = r.pairs.emplace_back();
        PairReading& read = r.readings.emplace_back(plainRead);
        if (plain) {
            p.x.assign(line.substr(plainLine.x, plainLine.xLength));
            p.y.assign(line.substr(plainLine.y, plainLine.yLength));
        } else if (beyondTwo && !firstFieldIsOneNumber(line)) {
            // A line whose first field is no one number holds no value (an
            // analyser's note, a date, a specimen number with words after
            // it), however many commas it holds: it is one text, as a line
            // without a comma is, and no pair.
            p.x = valueText(line, read.x);
        } else if (beyondTwo && !blankBeyondTwo(line)) {
            // Values in more columns than two are a file of another form,
            // which no pair of it can be taken from.
            refuse(r, line, lineNo);
            return r;
        } else {
            if (line.find('"') == std::string_view::npos) {
                // No quotes: the fields are what lies around the first comma,
                // up to the next.
                const size_t comma = line.find(',');
                p.x = valueText(line.substr(0, comma), read.x);
                if (comma != std::string_view::npos)
                    p.y = valueText(line.substr(comma + 1, line.find(',', comma + 1) - comma - 1), read.y);
            } else {
                const std::vector<std::string> f = splitFields(fromFirstNonBlank(line));
                if (!f.empty()) p.x = valueText(f[0], read.x);
                if (f.size() > 1) p.y = valueText(f[1], read.y);
            }
            // A number followed by words ("1006 repeated", "12 mg/dL") is no
            // number either: the line is a note, one text and no pair, and
            // what the number would read as is held to no limit of a value.
            if (read.x.number.startsNumber && !isOneNumber(p.x, read.x) && line.find(',') != std::string_view::npos) {
                p.x = valueText(line, read.x);
                p.y.clear();
                read.y = noValue;
            }
        }
        r.lines.push_back({lineNo, static_cast<size_t>(line.data() - r.bytes.data()), line.size()});

        lastPairEnd = pos;
        if (isDatum(p, read, lineNo == 1 && isHeadingLine(line))) ++data;
        const bool last = data >= MAX_PAIRS;
        if ((last || r.pairs.size() - reported >= PROGRESS_PAIRS || pos - reportedAt >= PROGRESS_BYTES) &&
            !report()) {
            r.status = PairReadStatus::Cancelled;
            return r;
        }
        if (last) r.limitReached = true;
    }
    // The last pairs read, fewer than a report's worth.
    if (r.pairs.size() > reported && !report()) r.status = PairReadStatus::Cancelled;
    return r;
}

}  // namespace

PairReadResult readPairFile(const fs::path& path, const std::function<bool(const PairReadProgress&)>& onPair)
{
    try {
        return readPairs(path, onPair);
    } catch (...) {
        // Out of memory on a huge file: treated like a file that cannot be read.
        PairReadResult r;
        r.status = PairReadStatus::NotTwoColumns;
        r.columns = 1;
        r.refused.number = 1;
        return r;
    }
}

std::string paddedPairLine(std::string_view x, std::string_view y)
{
    std::string line;
    line.reserve(29);
    line += ' ';
    line += padTo(x, PAIR_TEXT_COLUMNS);
    line += " , ";
    line += padTo(y, PAIR_TEXT_COLUMNS);
    line += "   ";
    line += CRLF;
    return line;
}

std::string plainPairLine(std::string_view x, std::string_view y)
{
    std::string line = numeric::trim(x);
    line += ',';
    line += numeric::trim(y);
    line += CRLF;
    return line;
}

WriteResult writePaddedPairFile(const fs::path& path, const std::vector<PairText>& pairs, const KeptLines& kept)
{
    return writeLines(path, pairs, true, false, kept);
}

bool isBlankLine(std::string_view lineBytes)
{
    for (;;) {
        lineBytes = fromFirstNonBlank(lineBytes);
        if (!lineBytes.starts_with('\t')) return lineBytes.empty();
        lineBytes.remove_prefix(1);
    }
}

KeptLines keptLinesOf(const PairReadResult& read, const std::vector<size_t>& leftOut)
{
    KeptLines kept;
    kept.byteOrderMark = read.bytes.substr(0, read.byteOrderMark);
    // The left-out pairs and the blank runs, merged in file order.
    auto run = read.blanks.begin();
    const auto keepRun = [&] {
        KeptLine k{run->beforePair, {}};
        const std::string_view span = std::string_view(read.bytes).substr(run->start, run->length);
        for (LineCursor lines(span); !lines.atEnd();) {
            k.bytes += lines.next();
            k.bytes += CRLF;
        }
        kept.lines.push_back(std::move(k));
        ++run;
    };
    for (const size_t i : leftOut) {
        while (run != read.blanks.end() && run->beforePair <= i) keepRun();
        KeptLine k{i, std::string(read.lineBytes(i))};
        k.bytes += CRLF;
        kept.lines.push_back(std::move(k));
    }
    while (run != read.blanks.end()) keepRun();
    if (read.cut) kept.rest = read.bytes.substr(read.restStart, read.restLength);
    return kept;
}

void keepRows(KeptLines& lines, const std::vector<std::size_t>& kept)
{
    // The lines stand in file order: one pass over both.
    size_t above = 0;  // kept rows above the line
    for (KeptLine& line : lines.lines) {
        while (above < kept.size() && kept[above] < line.pairsBefore) ++above;
        line.pairsBefore = above;
    }
}

void forgetPair(KeptLines& lines, std::size_t index)
{
    for (KeptLine& line : lines.lines)
        if (line.pairsBefore > index) --line.pairsBefore;
}

bool isHeadingLine(std::string_view lineBytes)
{
    if (!firstFieldIsOneNumber(lineBytes)) return true;
    // Names that the number rules would read as one ("&HA" is 10) are names
    // still where no digit stands among them.
    if (std::any_of(lineBytes.begin(), lineBytes.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    const std::string text = decodeText(lineBytes);
    for (const char* digit : {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"})
        if (text.find(digit) != std::string::npos) return false;
    return true;
}

WriteResult writePlainPairFile(const fs::path& path, const std::vector<PairText>& pairs, bool keepEofByte)
{
    return writeLines(path, pairs, false, keepEofByte);
}

WriteResult writeReducedDataFiles(const fs::path& path, const std::vector<PairText>& pairs, const fs::path& sidePath,
                                  const SettingsFields& fields, const fs::path& keptFrom)
{
    WriteResult r = writePlainPairFile(path, pairs, false);
    if (r) r = writeSettingsFile(sidePath, fields, Durability::Durable, keptFrom);
    return r;
}

}  // namespace files
