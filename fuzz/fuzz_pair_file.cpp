// The data-file reader: any bytes give a result, the pairs keep their limits
// and the lines they were read from, a data set that keeps every line (no
// pair kept) keeps every byte of the file but its line ends, and a save after
// a pair is deleted writes the file without that pair's line: every other
// line where it stood, the pairs in their saved form.
#include "core/files/pair_file.h"
#include "fuzz_input_file.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Some of the pairs left out (as the calculation leaves out a pair it cannot
// use), one of the others deleted, the rest saved: the file written is the
// file read, line by line, without the deleted pair's line.
void deleteAndSave(const files::PairReadResult& r, unsigned seed)
{
    std::vector<size_t> leftOut, kept;
    for (size_t i = 0; i < r.pairs.size(); ++i) ((i + seed) % 3 == 0 ? leftOut : kept).push_back(i);
    if (kept.empty()) return;
    const size_t deleted = kept[(seed * 7 + r.pairs.size()) % kept.size()];
    files::KeptLines lines = files::keptLinesOf(r, leftOut);
    files::keepRows(lines, kept);
    files::forgetPair(lines, static_cast<size_t>(std::find(kept.begin(), kept.end(), deleted) - kept.begin()));
    std::vector<files::PairText> saved;
    for (const size_t i : kept)
        if (i != deleted) saved.push_back(r.pairs[i]);

    // What the save must write, from the lines of the file as they stand.
    std::map<int, size_t> pairOfLine;
    for (size_t i = 0; i < r.lines.size(); ++i) pairOfLine[r.lines[i].number] = i;
    std::string expected(r.bytes, 0, r.byteOrderMark);
    try {
        const std::string_view text = files::withoutTrailingEof(std::string_view(r.bytes).substr(r.byteOrderMark));
        int number = 0;
        for (size_t pos = 0; pos < text.size();) {
            size_t end = pos;
            while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
            const std::string_view line = text.substr(pos, end - pos);
            pos = end;
            if (pos < text.size() && text[pos] == '\r') ++pos;
            if (pos < text.size() && text[pos] == '\n' && (pos == end || text[pos - 1] == '\r')) ++pos;
            ++number;
            const auto pair = pairOfLine.find(number);
            if (pair == pairOfLine.end() || std::binary_search(leftOut.begin(), leftOut.end(), pair->second)) {
                expected.append(line);
                expected += "\r\n";
            } else if (pair->second != deleted) {
                const files::PairText& p = r.pairs[pair->second];
                expected += files::encodeText(files::paddedPairLine(p.x, p.y));
            }
        }
    } catch (const std::exception&) {
        return;  // a text that cannot be written back: the save refuses it
    }
    const std::filesystem::path out = fuzzing::inputPath().string() + ".saved";
    if (!files::writePaddedPairFile(out, saved, lines)) return;
    if (files::readAllBytes(out) != expected) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    int calls = 0;
    const files::PairReadResult r =
        files::readPairFile(fuzzing::writeInput(data, size), [&](const files::PairReadProgress& p) {
            ++calls;
            return p.bytesRead <= p.fileBytes;
        });
    if (r.pairs.size() > static_cast<size_t>(files::MAX_PAIRS)) std::abort();
    if (r.status == files::PairReadStatus::Cancelled) std::abort();  // progress never ran past the file
    for (const files::PairText& p : r.pairs)
        if (p.x.find_first_of("\r\n") != std::string::npos || p.y.find_first_of("\r\n") != std::string::npos)
            std::abort();
    // Each text is read once as it is taken: its reading is that of the text.
    if (r.readings.size() != r.pairs.size()) std::abort();
    const auto sameReading = [](const numeric::ValueReading& a, const numeric::ValueReading& b) {
        return a.number.startsNumber == b.number.startsNumber && a.number.wholeNumber == b.number.wholeNumber &&
               a.number.value.has_value() == b.number.value.has_value() &&
               (!a.number.value || std::memcmp(&*a.number.value, &*b.number.value, sizeof(double)) == 0) &&
               a.decimals == b.decimals && a.bytes == b.bytes && a.ascii == b.ascii;
    };
    for (size_t i = 0; i < r.pairs.size(); ++i)
        if (!sameReading(r.readings[i].x, numeric::readValueText(r.pairs[i].x)) ||
            !sameReading(r.readings[i].y, numeric::readValueText(r.pairs[i].y)))
            std::abort();
    // Each pair knows its line, a whole line of the file, after the last one's.
    if (r.status == files::PairReadStatus::Ok && r.lines.size() != r.pairs.size()) std::abort();
    int lastLine = 0;
    for (size_t i = 0; i < r.lines.size() && i < r.pairs.size(); ++i) {
        if (r.lines[i].number <= lastLine || r.lines[i].start + r.lines[i].length > r.bytes.size()) std::abort();
        if (r.lineBytes(i).find_first_of("\r\n") != std::string_view::npos) std::abort();
        lastLine = r.lines[i].number;
    }
    if (r.status != files::PairReadStatus::Ok) return 0;
    std::vector<size_t> all(r.pairs.size());
    for (size_t i = 0; i < all.size(); ++i) all[i] = i;
    // The calculation takes every row out of the list.
    files::KeptLines kept = files::keptLinesOf(r, all);
    files::keepRows(kept, {});
    const auto withoutLineEnds = [](std::string_view b) {
        std::string out;
        for (char c : b)
            if (c != '\r' && c != '\n') out += c;
        return out;
    };
    std::string keptBytes = kept.byteOrderMark;
    for (const files::KeptLine& line : kept.lines) {
        if (line.pairsBefore != 0) std::abort();
        keptBytes += line.bytes;
    }
    keptBytes += kept.rest;
    // The end-of-file bytes are no line of the file.
    if (withoutLineEnds(keptBytes) != withoutLineEnds(files::withoutTrailingEof(r.bytes))) std::abort();
    if (r.limitReached || r.pairs.empty()) return 0;
    deleteAndSave(r, size ? data[size - 1] : 0);
    return 0;
}
