// The data-file reader: any bytes give a result, the pairs keep their limits
// and the lines they were read from, and a data set that keeps every line
// (no pair kept) keeps every byte of the file but its line ends.
#include "core/files/pair_file.h"
#include "fuzz_input_file.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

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
    const files::KeptLines kept = files::keptLinesOf(r, all);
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
    return 0;
}
