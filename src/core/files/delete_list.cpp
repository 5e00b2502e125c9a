#include "core/files/delete_list.h"

#include "core/files/record_file.h"
#include "core/files/stored_path.h"

#include <algorithm>

namespace files {

WriteResult writeDeleteList(const fs::path& listFile, const std::vector<std::string>& paths)
{
    try {
        std::string bytes;
        for (const std::string& p : paths) appendRecordBytes(bytes, {storedPathBytes(p, fieldBytes(p))});
        bytes += EOF_BYTE;
        return replaceFile(listFile, bytes);
    } catch (const std::exception& e) {
        return writeFailed(listFile, e.what());
    }
}

bool deletableThroughList(std::string_view fileSystemName)
{
    return !fileSystemName.empty() && fileSystemName.find_first_of("*?") == std::string_view::npos;
}

}  // namespace files

namespace files {
namespace {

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
        std::vector<std::string> dataBases;  // lowered
        std::vector<Listed> settingsFiles;
        std::vector<std::string> allNames;
        std::error_code ec;
        for (fs::directory_iterator it(where, ec), end; !ec && it != end; it.increment(ec)) {
            if (!fileExists(it->path())) continue;
            const std::string name = it->path().filename().string();
            const size_t dot = name.rfind('.');
            if (dot == std::string::npos) continue;
            const std::string ext = lowered(name.substr(dot));
            allNames.push_back(name);
            if (ext == ".csv") dataBases.push_back(lowered(name.substr(0, dot)));
            else if (ext == ".vsc" && name.front() != '.') settingsFiles.push_back({name.substr(0, dot), name});
        }

        auto entry = [&](const std::string& name) { return folder.empty() ? name : (folder / name).string(); };
        std::vector<const Listed*> taken;
        for (const Listed& f : settingsFiles) {
            if (std::find(dataBases.begin(), dataBases.end(), lowered(f.base)) != dataBases.end()) continue;
            if (list.size() >= DELETE_LIST_SETTINGS_LIMIT) break;
            list.push_back(entry(f.name));
            taken.push_back(&f);
        }
        for (const Listed* f : taken) {
            if (list.size() >= DELETE_LIST_LIMIT) break;
            // The title side file as it is named on disk, or the usual name.
            std::string hdi = f->base + ".HDI";
            for (const std::string& n : allNames)
                if (lowered(n) == lowered(hdi)) {
                    hdi = n;
                    break;
                }
            list.push_back(entry(hdi));
        }
    } catch (...) {
    }
}

}  // namespace files
