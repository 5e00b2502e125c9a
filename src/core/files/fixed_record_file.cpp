/*
 * Reads and writes record 1 of a file, its shape given by a FixedRecordLayout. Reading sorts the
 * file by its size before it decodes the value field; writing builds the whole new file in memory,
 * then replaces the old one through replaceFile. OptionFile and FolderFile only choose the layout,
 * the default and whether a missing file is created.
 */
#include "core/files/fixed_record_file.h"

#include "core/files/stored_path.h"
#include "core/numeric/cp932.h"
#include "core/numeric/text.h"

#include <fcntl.h>
#include <unistd.h>

namespace files {

FixedRead readFixedRecord(const fs::path& path, FixedRecordLayout layout, std::string_view defaultValue,
                          bool createIfMissing)
{
    FixedRead r;
    try {
        if (createIfMissing && !fs::exists(path)) {
            // O_EXCL leaves alone a file that appeared since the check. A failed create is not
            // reported here: the read below then ends as CannotOpen.
            int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0) ::close(fd);
        }
        auto bytes = readAllBytes(path);
        if (!bytes) return r;
        if (bytes->empty()) {
            r.status = FixedReadStatus::Empty;
            r.value = std::string(defaultValue);
        } else if (bytes->size() < layout.recordLength) {
            r.status = FixedReadStatus::Short;
        } else {
            r.status = FixedReadStatus::Value;
            const std::string_view field = std::string_view(*bytes).substr(0, layout.valueLength);
            // A path that names no file remembers none.
            r.value = layout.holdsPath ? storedPathFromBytes(field).value_or("") : numeric::trim(decodeText(field));
        }
    } catch (...) {
        // Drops whatever was set before the throw, so the caller gets CannotOpen and an empty
        // value.
        r = FixedRead{};
    }
    return r;
}

WriteResult writeFixedRecord(const fs::path& path, FixedRecordLayout layout, std::string_view value)
{
    try {
        const std::string cut = cp932::leftBytes(value, static_cast<int>(layout.valueLength));
        std::string field = layout.holdsPath ? storedPathBytes(cut, encodeText(cut)) : encodeText(cut);
        // With the option layout "ABC" becomes 3 bytes and 17 blanks, and 236 zero bytes follow in
        // the record.
        field.resize(layout.valueLength, ' ');
        std::string bytes(layout.recordLength, '\0');
        bytes.replace(0, field.size(), field);
        const auto old = readAllBytes(path);
        // Appends from that offset on: an option file of 300 bytes keeps its last 44.
        if (old && old->size() > layout.recordLength) bytes.append(*old, layout.recordLength);
        // The same value again (the folder of every file opened from one
        // place) leaves the file as it is: nothing to wait on the disk for.
        if (old == bytes) return alreadyWritten(path);
        return replaceFile(path, bytes);
    } catch (const std::exception& e) {
        // Must be called inside the handler, where writeFailed can still take the cause from the
        // exception.
        return writeFailed(path, e.what());
    }
}

std::string OptionFile::read(const fs::path& path, std::string_view defaultValue)
{
    // The status is dropped: a short or unreadable file gives an empty string, not the default.
    return readFixedRecord(path, OPTION_FILE_LAYOUT, defaultValue, true).value;
}

WriteResult OptionFile::write(const fs::path& path, std::string_view value)
{
    return writeFixedRecord(path, OPTION_FILE_LAYOUT, value);
}

std::string FolderFile::read(const fs::path& path)
{
    return readFixedRecord(path, FOLDER_FILE_LAYOUT, "", false).value;
}

WriteResult FolderFile::write(const fs::path& path, std::string_view folder)
{
    return writeFixedRecord(path, FOLDER_FILE_LAYOUT, folder);
}

}  // namespace files
