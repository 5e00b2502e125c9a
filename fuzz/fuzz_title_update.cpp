// The side files' round trip: any bytes in the fields kept, quoted or not,
// any text in the field changed, the title file updated or the settings file
// rewritten from its text; read back, every other field holds its bytes and
// the changed one reads as it was written, in its place.
#include "../tests/core/files/side_round_trip.h"
#include "fuzz_input_file.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    // The first byte chooses the file (0-39 the title file, 40-79 the
    // settings file, and so on) and the field changed. The rest, cut at every
    // double quote, gives the fields kept and then the new text. A field
    // starting with byte 1 stands in the file without quotes: its commas
    // become blanks and byte 2 a double quote. A line end is a blank in any
    // field (no field holds one).
    const auto kind = (data[0] / files::TITLE_FIELD_COUNT) % 2 ? testutil::SideFile::Settings
                                                                  : testutil::SideFile::Title;
    const int count = testutil::fieldCountOf(kind);
    const int field = data[0] % count + 1;
    std::vector<testutil::StoredField> parts(1);
    for (size_t i = 1; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        testutil::StoredField& f = parts.back();
        if (c == '"') parts.emplace_back();
        else if (c == '\x01' && f.bytes.empty() && f.quoted) f.quoted = false;
        else if (c == '\r' || c == '\n' || (c == ',' && !f.quoted)) f.bytes += ' ';
        else f.bytes += c == '\x02' && !f.quoted ? '"' : c;
    }
    std::string text;
    if (parts.size() > static_cast<size_t>(count)) {
        text = parts[static_cast<size_t>(count)].bytes;
        parts.resize(static_cast<size_t>(count));
    }
    const testutil::SideRoundTrip trip = testutil::sideRoundTrip(kind, fuzzing::inputPath(), parts, field, text);
    if (!trip.failures.empty()) {
        std::fputs(trip.failures.c_str(), stderr);
        std::abort();
    }
    return 0;
}
