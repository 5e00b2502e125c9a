#include "files/delete_list.h"

#include "files/record_file.h"

namespace files {

WriteResult writeDeleteList(const fs::path& listFile, const std::vector<std::string>& paths)
{
    std::vector<Record> records;
    records.reserve(paths.size());
    for (const std::string& p : paths) records.push_back({p});
    return writeRecords(listFile, records);
}

std::string deleteListItem(std::string_view rec)
{
    size_t i = 0;
    while (i < rec.size() && rec[i] == ' ') ++i;
    if (i < rec.size() && rec[i] == '"') {
        const size_t close = rec.find('"', i + 1);
        if (close == std::string_view::npos) return trimBlanks(rec.substr(i + 1));
        const size_t after = close + 1;
        if (after < rec.size() && rec[after] != ',' && rec[after] != ':') return {};
        return trimBlanks(rec.substr(i + 1, close - i - 1));
    }
    const size_t end = rec.find_first_of(",:", i);
    return trimBlanks(rec.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i));
}

namespace {

std::optional<std::vector<std::string>> readEntries(const fs::path& listFile)
{
    auto raw = readAllBytes(listFile);
    if (!raw) return std::nullopt;
    const std::string text = decodeText(withoutTrailingEof(*raw));
    std::vector<std::string> entries;
    size_t pos = 0;
    while (pos < text.size() && entries.size() < static_cast<size_t>(DELETE_LIST_CAPACITY)) {
        size_t end = text.find('\r', pos);
        if (end == std::string::npos) end = text.size();
        entries.push_back(deleteListItem(std::string_view(text).substr(pos, end - pos)));
        pos = end;
        if (pos < text.size()) ++pos;                       // the CR
        if (pos < text.size() && text[pos] == '\n') ++pos;  // and its LF
    }
    return entries;
}

}  // namespace

std::optional<std::vector<std::string>> readDeleteList(const fs::path& listFile)
{
    try {
        return readEntries(listFile);
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace files
