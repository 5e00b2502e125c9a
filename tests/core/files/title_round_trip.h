#pragma once
// The title file's round trip, shared by its test and its fuzz target: a
// record of fields given as bytes, one field changed by updateTitleFields,
// the file read back by readTitleFile. Every field must read as what the file
// holds for it: the changed one as it was written, each other one its own
// bytes decoded, undecodable bytes included, and none in another's place.
#include "core/files/side_files.h"
#include "temp_folder.h"

#include <string>
#include <vector>

namespace testutil {

struct TitleRoundTrip {
    files::TitleRead back;
    std::string failures;  // one line per field read wrong; empty when all are right
};

// `fieldBytes`: up to 40 fields of any bytes but the double quote and the
// line ends, which no field of a record file holds; `field`: 1..40.
inline TitleRoundTrip titleRoundTrip(const std::filesystem::path& hdi, const std::vector<std::string>& fieldBytes,
                                     int field, const std::string& text)
{
    std::string record;
    for (size_t i = 0; i < files::TITLE_FIELD_COUNT; ++i)
        record += (i ? ",\"" : "\"") + (i < fieldBytes.size() ? fieldBytes[i] : std::string()) + "\"";
    writeBytes(hdi, record + "\r\n\x1A");

    TitleRoundTrip trip;
    const files::TitleUpdate u = files::updateTitleFields(hdi, {{field, text}});
    if (!u.write) {
        trip.failures = "not written: " + u.write.message;
        return trip;
    }
    trip.back = files::readTitleFile(hdi);
    if (trip.back.records != 1) trip.failures += "records: " + std::to_string(trip.back.records) + "\n";
    for (size_t i = 0; i < files::TITLE_FIELD_COUNT; ++i) {
        const bool changed = static_cast<int>(i) + 1 == field;
        const std::string held = changed ? files::fieldBytes(text) : i < fieldBytes.size() ? fieldBytes[i] : "";
        const std::string want = files::decodeText(held);
        if (trip.back.fields[i] != want)
            trip.failures +=
                "field " + std::to_string(i + 1) + ": read \"" + trip.back.fields[i] + "\", holds \"" + want + "\"\n";
    }
    return trip;
}

}  // namespace testutil
