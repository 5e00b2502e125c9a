#include "cleanup/deletion_pass.h"

#include "cleanup/list_records.h"
#include "cleanup/virtual_store.h"
#include "core/files/delete_list.h"
#include "core/files/stored_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <optional>

namespace cleanup {

namespace {

// `path` is a file-system name here.
bool lookUp(const std::string& path, struct stat& st)
{
    if (!files::deletableThroughList(path)) return false;
    if (lstat(path.c_str(), &st) != 0) return false;
    return S_ISREG(st.st_mode);
}

bool endsWithSideExtension(const std::string& path)
{
    // The system reads a name only up to a zero byte: its ending would not
    // be the ending of the file it names.
    if (path.size() < 4 || path.find('\0') != std::string::npos) return false;
    std::string ext = path.substr(path.size() - 4);
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return ext == ".VSC" || ext == ".HDI";
}

// A file with every write permission off is read-only: it stays, as a
// read-only file would stay anywhere else.
bool readOnly(const struct stat& st) { return (st.st_mode & 0222) == 0; }

void removeFile(const std::string& path) { ::unlink(path.c_str()); }

bool readWhole(const std::string& path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace

bool isRegularFile(const std::string& path)
{
    struct stat st {};
    return lookUp(path, st);
}

bool isListedSideFile(const std::string& name)
{
    struct stat st {};
    return endsWithSideExtension(name) && lookUp(name, st) && !readOnly(st);
}

void processListFile(const std::string& listPath, const std::function<void()>& pauseAfterEntry)
{
    if (!isRegularFile(listPath)) return;
    std::string bytes;
    if (!readWhole(listPath, bytes)) return;  // unreadable: left for a later run
    std::vector<std::string> entries;
    for (const std::string& record : splitRecords(bytes)) entries.push_back(recordItem(record));
    if (entries.empty()) return;  // a list without any record stays

    for (const std::string& entry : entries) {
        const std::optional<std::string> name = files::storedPathFromBytes(entry);
        if (name && isListedSideFile(*name)) removeFile(*name);
        if (pauseAfterEntry) pauseAfterEntry();
    }
    if (isRegularFile(listPath)) removeFile(listPath);
}

std::vector<std::string> listFiles(const std::string& userHome)
{
    return {"DELETE_1", virtualStoreFolder(userHome, false) + "/DELETE_1",
            virtualStoreFolder(userHome, true) + "/DELETE_1"};
}

}  // namespace cleanup
