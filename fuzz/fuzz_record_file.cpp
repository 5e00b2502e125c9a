// The quoted-record reader behind the side files and the snapshots.
#include "core/files/record_file.h"
#include "core/files/side_files.h"
#include "../tests/core/files/record_reference.h"
#include "fuzz_input_file.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto& path = fuzzing::writeInput(data, size);
    const files::SettingsRead settings = files::readSettingsFile(path);
    if (settings.records < 0) std::abort();
    (void)files::readTitleFile(path);
    const files::RecordRead last = files::readLastRecord(path, 4);
    if (last.found && last.records > 0 && last.fields.size() != 4) std::abort();
    // Read as it is cut, piece by piece, the file gives what cutting its
    // whole text at once gives.
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (size_t k : {1u, 3u, 28u}) {
        const files::RecordRead want = testutil::reference::lastRecordBytes(bytes, k);
        const files::RecordRead got = files::readLastRecordBytes(path, static_cast<int>(k));
        if (got.records != want.records || got.fields != want.fields || got.whole != want.whole) std::abort();
    }
    if (size < 4096) {
        struct All final : files::FieldCutter::Sink {
            std::vector<std::string> fields;
            void field(std::string_view b) override { fields.emplace_back(b); }
        } all;
        files::FieldCutter cut(all);
        // Pieces of 1, 2, 3, ... bytes.
        for (size_t at = 0, piece = 1; at < size; at += piece, ++piece) cut.feed(bytes.substr(at, piece));
        cut.finish();
        if (all.fields != testutil::reference::splitFields(bytes)) std::abort();
    }
    if (auto all = files::readAllRecords(path, 2))
        for (const files::Record& r : *all)
            if (r.size() != 2) std::abort();
    // What is written reads back as the same fields, a double quote in one
    // (an unquoted field may hold it) as the full-width one it is written as.
    if (size < 200) {
        const std::vector<std::string> fields =
            files::splitFields(std::string(reinterpret_cast<const char*>(data), size));
        std::vector<std::string> written;
        for (const std::string& f : fields) {
            std::string w;
            for (char c : f) w += c == '"' ? std::string("\xEF\xBC\x82") : std::string(1, c);
            written.push_back(std::move(w));
        }
        if (files::splitFields(files::formatRecord(fields)) != written) std::abort();
    }
    return 0;
}
