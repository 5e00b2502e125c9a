#pragma once
// The side files' round trip, shared by their tests and their fuzz target: a
// record of fields given as bytes, quoted or not as another editor may have
// written them, one field changed the way the program changes it, the file
// read back. Every other field must hold the bytes it was read as before,
// byte for byte, and none may be in another's place; the changed one reads
// as it was written.
#include "core/files/side_files.h"
#include "temp_folder.h"

#include <string>
#include <vector>

namespace testutil {

// A field as it stands in the file: its bytes and whether they are between
// quotes. Quoted bytes hold no double quote, unquoted ones no comma; neither
// holds a line end.
struct StoredField {
    std::string bytes;
    bool quoted = true;
};

// The side file and the way the program changes one of its fields.
enum class SideFile {
    Title,     // updateTitleFields with the one field
    Settings,  // the record read as text, the field's text replaced, every field written
};

inline int fieldCountOf(SideFile kind)
{
    return kind == SideFile::Title ? files::TITLE_FIELD_COUNT : files::SETTINGS_FIELD_COUNT;
}

struct SideRoundTrip {
    files::RecordRead before, after;  // the record's bytes before and after the change
    std::string failures;             // one line per field read wrong; empty when all are right
};

// `fields`: up to the file's field count (the others empty); `field`: 1-based.
inline SideRoundTrip sideRoundTrip(SideFile kind, const std::filesystem::path& file,
                                   const std::vector<StoredField>& fields, int field, const std::string& text)
{
    const int k = fieldCountOf(kind);
    std::string record;
    for (size_t i = 0; i < static_cast<size_t>(k); ++i) {
        const StoredField f = i < fields.size() ? fields[i] : StoredField{};
        if (i > 0) record += ',';
        record += f.quoted ? '"' + f.bytes + '"' : f.bytes;
    }
    writeBytes(file, record + "\r\n\x1A");

    SideRoundTrip trip;
    trip.before = files::readLastRecordBytes(file, k);
    files::WriteResult written;
    if (kind == SideFile::Title) {
        written = files::updateTitleFields(file, {{field, text}}).write;
    } else {
        files::SettingsFields now = files::readSettingsFile(file).fields;
        now[files::VscField::of(field)] = text;
        written = files::writeSettingsFile(file, now);
    }
    if (!written) {
        trip.failures = "not written: " + written.message;
        return trip;
    }
    trip.after = files::readLastRecordBytes(file, k);
    if (trip.after.records != 1) trip.failures += "records: " + std::to_string(trip.after.records) + "\n";
    // A record that does not read as its K fields (an unquoted field that
    // begins with a quote runs over commas) stores nothing: every other field
    // is written empty.
    const bool nothingKept = !trip.before.whole;
    for (size_t i = 0; i < static_cast<size_t>(k); ++i) {
        const std::string was = nothingKept ? std::string() : trip.before.fields[i];
        const std::string& is = trip.after.fields[i];
        if (static_cast<int>(i) + 1 != field) {
            if (is != was) trip.failures += "field " + std::to_string(i + 1) + ": \"" + is + "\", was \"" + was + "\"\n";
            continue;
        }
        // Written from its text, or its bytes kept where the text is what
        // they read as, up to what the record cannot hold.
        const bool asWritten = files::decodeText(is) == files::decodeText(files::fieldBytes(text));
        const bool kept = is == was && files::fieldBytes(files::decodeText(was)) == files::fieldBytes(text);
        if (!asWritten && !kept)
            trip.failures += "field " + std::to_string(i + 1) + ": \"" + is + "\", written \"" + text + "\"\n";
    }
    return trip;
}

}  // namespace testutil
