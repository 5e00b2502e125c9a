#pragma once
// The data file: one "X,Y" line per pair, no header, CR LF. The save commands
// write every line in 27 fixed columns; the other writers write the texts
// unpadded. Reading is line by line, so a short or empty line never shifts
// the pairs after it.
#include "core/files/file_io.h"
#include "core/files/side_files.h"
#include "core/numeric/number_read.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace files {

inline constexpr int MAX_PAIRS = 40000;
inline constexpr int PAIR_TEXT_COLUMNS = 10;

struct PairText {
    std::string x;
    std::string y;
    bool operator==(const PairText&) const = default;
};

// What the two texts of a pair read as (numeric::readValueText), read as
// the texts are taken from the file.
struct PairReading {
    numeric::ValueReading x;
    numeric::ValueReading y;
};

enum class PairReadStatus {
    Ok,
    NotTwoColumns,  // the first line is not two columns, or a later line has more than two, the first one number
    Cancelled,      // the progress callback asked to stop
};

// What the progress callback of readPairFile is told. It is called after a
// pair now and then, not after each: once PROGRESS_PAIRS pairs or
// PROGRESS_BYTES bytes have been read since its last call, after the
// MAX_PAIRS-th datum, and after the last pair of the file. A reading of tens
// of thousands of pairs thus calls it some hundreds of times, each a small
// fraction of a millisecond apart: often enough for a progress display and
// a cancel key, rarely enough to cost the reading nothing. Return false to
// cancel: the reading ends there.
inline constexpr std::size_t PROGRESS_PAIRS = 64;
inline constexpr std::uintmax_t PROGRESS_BYTES = 64 * 1024;
struct PairReadProgress {
    int pairs = 0;                 // pairs read so far
    std::uintmax_t bytesRead = 0;  // bytes of the file consumed so far
    std::uintmax_t fileBytes = 0;  // length of the file
};

// Where a pair stands in the file: the line it was read from (counted from
// 1, blank lines included) and that line's bytes without its line end, as
// an offset into PairReadResult::bytes.
struct PairLine {
    int number = 0;
    std::size_t start = 0;
    std::size_t length = 0;
};

struct [[nodiscard]] PairReadResult {
    PairReadStatus status = PairReadStatus::Ok;
    bool opened = false;        // the file could be read at all
    int columns = 0;            // columns of the refused line (commas + 1)
    PairLine refused;           // that line (its number counted from 1; no bytes when none was read)
    bool limitReached = false;  // MAX_PAIRS data were read (see readPairFile)
    bool cut = false;           // ... and the file held more lines after them
    std::uintmax_t fileBytes = 0;
    std::vector<PairText> pairs;  // texts as read, trimmed; Y empty for a one-value line
    std::vector<PairReading> readings;  // what each pair's texts read as
    std::vector<PairLine> lines;        // the line of each pair
    std::string bytes;            // the file as read, which `lines` point into
    std::size_t byteOrderMark = 0;  // bytes of the byte order mark `bytes` begins with
    // Lines that hold only blanks (spaces, tabs, full-width spaces) or
    // nothing, a run of them at a time: `count` lines from line `number`,
    // their bytes from `start`, line ends included, standing before pair
    // `beforePair` (pairs.size() after the last pair).
    struct BlankRun {
        int number = 0;
        int count = 0;
        std::size_t start = 0;
        std::size_t length = 0;
        std::size_t beforePair = 0;
    };
    std::vector<BlankRun> blanks;
    // When `cut`: the lines not read, as they stand in `bytes` (from the
    // first of them to the end of the data, line ends included).
    std::size_t restStart = 0;
    std::size_t restLength = 0;
    // The bytes of the line pair `i` was read from, and of the refused line.
    std::string_view lineBytes(std::size_t i) const { return bytesOf(lines[i]); }
    std::string_view refusedBytes() const { return bytesOf(refused); }
    std::string_view bytesOf(const PairLine& line) const
    {
        return std::string_view(bytes).substr(line.start, line.length);
    }
};

// Columns of one data line: its commas (quoted or not) plus one, counted on
// the line's bytes (no comma is ever part of a double-byte character).
int countColumns(std::string_view line);

// Columns of a data file's first line as the file is held to two: those of
// countColumns, but two where every field after the second, cut at each
// comma, holds nothing but blanks, in quotes or not: the comma an export
// writes at the end of every line ("100,1037,") makes no third column.
int firstLineColumns(std::string_view line);

// Reads the data file. The first line must hold exactly two columns
// (firstLineColumns; an empty or unreadable file counts as one column), and
// is then read as any line is; after it, empty lines are skipped, a
// one-value line gives a pair with an empty Y, and a line of more than two
// columns refuses the file when its first field is one number and a field
// after the second holds more than blanks. A line whose first field
// is no one number but starts one, and one of more than two columns whose
// first field is no one number, give the line as one text, a pair with an
// empty Y. Quotes around a value are accepted.
// Stops after MAX_PAIRS data: pairs of two measurements
// (numeric::isMeasurement) without a double-byte character. A heading, a
// comment or a QC marker among them is read as a pair as well, for the
// calculation to leave out, but is no datum: 40,000 data are read whatever
// lines stand among them.
PairReadResult readPairFile(const fs::path& path, const std::function<bool(const PairReadProgress&)>& onPair = {});

// Lines of a data file that give the data set no pair (a heading, a value
// below a detection limit, a pair missing one of its values, a blank line,
// the lines beyond MAX_PAIRS), as their bytes: a save writes each back where
// it stood, after the pairs that stood above it.
struct KeptLine {
    std::size_t pairsBefore = 0;  // the rows of the data list above it
    std::string bytes;            // its line or lines, each ended by CR LF
};
struct KeptLines {
    std::string byteOrderMark;     // the file's, first whatever line 1 holds
    std::vector<KeptLine> lines;   // in file order
    std::string rest;              // the lines a cut load did not read, line ends included
    bool empty() const { return byteOrderMark.empty() && lines.empty() && rest.empty(); }
};

// What the data set keeps of the file `read`: its byte order mark, the lines
// of the pairs `leftOut` (indexes into read.pairs, ascending), its blank
// lines and the rest of a cut load. Each line stands after the pairs read
// above it, `leftOut` included, as the data list holds them all until the
// calculation takes the left-out rows out (keepRows).
KeptLines keptLinesOf(const PairReadResult& read, const std::vector<std::size_t>& leftOut);

// Rows leave the data list: only the rows `kept` (indexes, ascending) stay,
// or row `index` is deleted. Each kept line stays between the rows it stood
// between, and a line right below a row that left follows the row above it.
void keepRows(KeptLines& lines, const std::vector<std::size_t>& kept);
void forgetPair(KeptLines& lines, std::size_t index);

// True for a line that holds nothing but blanks: spaces, tabs and full-width
// spaces, or nothing at all.
bool isBlankLine(std::string_view lineBytes);

// True for a first line that names the columns rather than holding values,
// whatever characters it holds: its first field, cut as its X is, is not one
// number (numeric::isWholeNumber), or the line holds no digit, half-width or
// full-width.
bool isHeadingLine(std::string_view lineBytes);

// " " + X in 10 columns + " , " + Y in 10 columns + "   " + CR LF, the texts
// trimmed and cut to 10 bytes of code page 932 (UTF-8 in, UTF-8 out).
std::string paddedPairLine(std::string_view x, std::string_view y);
// Trimmed X + "," + trimmed Y + CR LF.
std::string plainPairLine(std::string_view x, std::string_view y);

// The save commands' form: padded lines, no end-of-file byte. The kept lines
// go back as their bytes, the byte order mark first, each line after as
// many pairs as the data set keeps above it (after the last pair when fewer
// are left), and last the rest of a cut load as it stood.
WriteResult writePaddedPairFile(const fs::path& path, const std::vector<PairText>& pairs,
                                const KeptLines& kept = {});
// Unpadded lines; the restore from the snapshot keeps the end-of-file byte,
// the reduced-data writers do not.
WriteResult writePlainPairFile(const fs::path& path, const std::vector<PairText>& pairs, bool keepEofByte);
// A reduced data set: its plain lines at `path`, then, only once they are
// in place, its settings record at `sidePath`, keeping the bytes of the side
// file `keptFrom` the fields were read from (see writeSettingsFile). The
// result names the file that failed; a failed side file leaves the complete
// data file.
WriteResult writeReducedDataFiles(const fs::path& path, const std::vector<PairText>& pairs, const fs::path& sidePath,
                                  const SettingsFields& fields, const fs::path& keptFrom);

}  // namespace files
