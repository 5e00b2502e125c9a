// The data-file reader: any bytes give a result, the pairs keep their limits
// and the lines they were read from.
#include "core/files/pair_file.h"
#include "fuzz_input_file.h"

#include <cstdlib>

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
    return 0;
}
