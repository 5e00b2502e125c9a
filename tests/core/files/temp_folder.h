/*
 * Ties a scratch directory on disk to the lifetime of one object; tests build file paths from it
 * with the slash operator and pass them to the byte helpers.
 */
#pragma once
// A fresh folder per test, removed afterwards, plus byte helpers.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "core/files/file_io.h"
#include "core/files/pair_file.h"

namespace files {
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PairText.
inline void PrintTo(const PairText& p, std::ostream* os) { *os << "{\"" << p.x << "\", \"" << p.y << "\"}"; }
}  // namespace files

namespace testutil {

class TempFolder {
public:
    TempFolder()
    {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("korvel_files_test_" + std::to_string(rd()) + "_" + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder()
    {
        std::error_code ec;
        // Gives the owner access again in case a test took it away, since remove_all could not
        // empty the folder otherwise; ec keeps both calls from throwing in the destructor.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ec);
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the same folder twice, the first time while still in use.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline void writeBytes(const std::filesystem::path& p, const std::string& bytes)
{
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string readBytes(const std::filesystem::path& p) { return files::readAllBytes(p).value_or("<missing>"); }

}  // namespace testutil
