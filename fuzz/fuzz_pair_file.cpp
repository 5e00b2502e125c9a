// The data-file reader: any bytes give a result, the pairs keep their limits.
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
    return 0;
}
