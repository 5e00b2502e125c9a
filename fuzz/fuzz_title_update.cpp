// The title file's round trip: any bytes in the fields kept, any text in the
// field changed; read back, each field is what was written or kept, in its
// place.
#include "../tests/core/files/title_round_trip.h"
#include "fuzz_input_file.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    // The first byte chooses the field changed. The rest, cut at every double
    // quote, gives the 40 fields kept (a line end in them as a blank: no
    // field holds one) and then the new text.
    const int field = data[0] % files::TITLE_FIELD_COUNT + 1;
    std::vector<std::string> parts(1);
    for (size_t i = 1; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '"') parts.emplace_back();
        else parts.back() += c == '\r' || c == '\n' ? ' ' : c;
    }
    std::string text;
    if (parts.size() > files::TITLE_FIELD_COUNT) {
        text = parts[files::TITLE_FIELD_COUNT];
        parts.resize(files::TITLE_FIELD_COUNT);
    }
    const testutil::TitleRoundTrip trip = testutil::titleRoundTrip(fuzzing::inputPath(), parts, field, text);
    if (!trip.failures.empty()) {
        std::fputs(trip.failures.c_str(), stderr);
        std::abort();
    }
    return 0;
}
