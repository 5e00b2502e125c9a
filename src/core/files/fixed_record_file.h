#pragma once
// Fixed-length record files: record 1 holds one value, left-justified and
// blank-padded, with no line end. The option files under SYS_F (256-byte
// record, 20-byte value, zero bytes after it) and the folder file F_BASYO
// (2,000-byte record, all of it the value) are the two kinds.
#include "core/files/file_io.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace files {

struct FixedRecordLayout {
    std::size_t recordLength;  // bytes of record 1
    std::size_t valueLength;   // leading bytes that hold the value; the rest are zero bytes
    bool holdsPath = false;    // the value is a path, kept as storedPathBytes keeps one
};

inline constexpr FixedRecordLayout OPTION_FILE_LAYOUT{256, 20};
inline constexpr FixedRecordLayout FOLDER_FILE_LAYOUT{2000, 2000, true};

// How a read went; the value is what the program takes in each case.
enum class FixedReadStatus {
    Value,       // record 1 read: its value field, trimmed
    Empty,       // the file has 0 bytes: the default
    Short,       // 1 byte up to one record short: the value field reads as zero bytes, i.e. empty
    CannotOpen,  // missing (when not created) or unreadable: empty, not the default
};

struct [[nodiscard]] FixedRead {
    FixedReadStatus status = FixedReadStatus::CannotOpen;
    std::string value;  // UTF-8
};

// Reads record 1. When `createIfMissing`, a missing file is created empty
// first (so it then reads as Empty, giving `defaultValue`).
FixedRead readFixedRecord(const fs::path& path, FixedRecordLayout layout, std::string_view defaultValue,
                          bool createIfMissing);

// Replaces record 1 with the value (code page 932, cut to the value length
// without splitting a character, padded with blanks, zero bytes after it; a
// path code page 932 cannot give back is kept in its own bytes instead).
// Bytes of the file beyond record 1 are kept.
WriteResult writeFixedRecord(const fs::path& path, FixedRecordLayout layout, std::string_view value);

// `OptionFile`: an option under SYS_F. Reading creates a missing file empty,
// as the option readers always have; an empty file gives the default.
struct OptionFile {
    static std::string read(const fs::path& path, std::string_view defaultValue);
    static WriteResult write(const fs::path& path, std::string_view value);
};

// `FolderFile`: SYS_F/F_BASYO, the folder of the data file opened last;
// empty when none is remembered.
struct FolderFile {
    static std::string read(const fs::path& path);
    static WriteResult write(const fs::path& path, std::string_view folder);
};

}  // namespace files
