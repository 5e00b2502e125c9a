/*
 * Writes, reads and carries out the list of files to delete, and finds the settings files in a
 * folder that have lost their data file. appendOrphanSideFiles extends a list of paths in memory,
 * writeDeleteList stores such a list, and processDeleteList reads it back through readDeleteList
 * and removes the files. Reading and deleting report trouble through their return values, not by
 * exceptions.
 */
#include "files/delete_list.h"

#include "files/record_file.h"

#include <algorithm>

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
        // An item whose closing quote is missing runs to the end of the record.
        if (close == std::string_view::npos) return trimBlanks(rec.substr(i + 1));
        const size_t after = close + 1;
        if (after < rec.size() && rec[after] != ',' && rec[after] != ':') return {};
        return trimBlanks(rec.substr(i + 1, close - i - 1));
    }
    // A colon ends an unquoted item, so C:\a.csv without quotes yields only "C"; full paths with a
    // drive letter need the quotes.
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
    // An empty record still adds an empty entry and uses up capacity. A final CR LF adds none,
    // because pos has then reached the end of the text.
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

namespace files {
namespace {

// Folds ASCII letters only; the bytes of multibyte characters pass unchanged, so names that differ
// in the case of other letters count as different.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowered(std::string_view s)
{
    std::string out(s);
    for (char& c : out) c = lower(c);
    return out;
}

struct Listed {
    std::string base;  // name up to its last dot
    std::string name;  // the whole name
};

}  // namespace

void appendOrphanSideFiles(const fs::path& folder, std::vector<std::string>& list)
{
    try {
        const fs::path where = folder.empty() ? fs::path(".") : folder;
        // The whole folder is gathered before anything is judged, because directory order is
        // unspecified and a data file may turn up after its settings file.
        std::vector<std::string> dataBases;  // lowered
        std::vector<Listed> settingsFiles;
        std::vector<std::string> allNames;
        std::error_code ec;
        for (fs::directory_iterator it(where, ec), end; !ec && it != end; it.increment(ec)) {
            if (!fileExists(it->path())) continue;
            const std::string name = it->path().filename().string();
            // The last dot splits the name, so "a.b.vsc" has the base "a.b" and is matched by
            // "A.B.CSV".
            const size_t dot = name.rfind('.');
            if (dot == std::string::npos) continue;
            const std::string ext = lowered(name.substr(dot));
            allNames.push_back(name);
            if (ext == ".csv") dataBases.push_back(lowered(name.substr(0, dot)));
            else if (ext == ".vsc" && name.front() != '.') settingsFiles.push_back({name.substr(0, dot), name});
        }

        auto entry = [&](const std::string& name) { return folder.empty() ? name : (folder / name).string(); };
        // Points into settingsFiles, which must not grow or shrink from here on.
        std::vector<const Listed*> taken;
        for (const Listed& f : settingsFiles) {
            if (std::find(dataBases.begin(), dataBases.end(), lowered(f.base)) != dataBases.end()) continue;
            // The limits count what the list already held. Starting empty with 1,200 orphans, 999
            // settings files are taken, then only 10 title files fit before 1,009.
            if (list.size() >= DELETE_LIST_SETTINGS_LIMIT) break;
            list.push_back(entry(f.name));
            taken.push_back(&f);
        }
        for (const Listed* f : taken) {
            if (list.size() >= DELETE_LIST_LIMIT) break;
            // The title side file as it is named on disk, or the usual name.
            std::string hdi = f->base + ".HDI";
            for (const std::string& n : allNames)
                if (lowered(n) == lowered(hdi)) { hdi = n; break; }
            // The name is added even if no such file exists; it takes a place in the list, and
            // processDeleteList passes over it.
            list.push_back(entry(hdi));
        }
    } catch (...) {
    }
}

int processDeleteList(const fs::path& listFile, const std::function<void()>& afterEntry)
{
    int deleted = 0;
    // An exception, including one thrown by afterEntry, ends the pass: the list file stays and the
    // count so far is returned.
    try {
        if (!fileExists(listFile)) return 0;
        auto entries = readDeleteList(listFile);
        if (!entries || entries->empty()) return 0;
        for (const std::string& e : *entries) {
            // Bare names, as listed for an empty folder, are looked up in the current folder of
            // the running process.
            if (!e.empty() && e.find_first_of("*?") == std::string::npos && fileExists(e)) {
                std::error_code ec;
                if (fs::remove(e, ec)) ++deleted;
            }
            if (afterEntry) afterEntry();
        }
        // The list goes even when some entries could not be deleted, so they are not tried again
        // from it.
        std::error_code ec;
        if (fileExists(listFile)) fs::remove(listFile, ec);
    } catch (...) {
    }
    return deleted;
}

}  // namespace files
