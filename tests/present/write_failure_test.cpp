// The report of a failed write tells its cause in the program's language.
#include <cerrno>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>

#include "present/write_failure.h"
#include "support/app_fixture.h"

namespace {

TEST(WriteFailureCause, EachCauseIsToldInJapaneseAndAnyOtherByItsNumber)
{
    const std::string noSpace = "ディスクの空き容量が足りません";
    const std::string noRight = "書き込む権限がありません";
    const std::string noFolder = "保存先のフォルダが見つかりません";
    struct Case {
        int error;
        std::string cause;
    };
    const Case cases[] = {
        {ENOSPC, noSpace},
        {EDQUOT, noSpace},
        {EACCES, noRight},
        {EPERM, noRight},
        {EROFS, "読み取り専用のドライブです"},
        {ENOENT, noFolder},
        {ENOTDIR, noFolder},
        {ENAMETOOLONG, "ファイル名が長すぎます"},
        {ELOOP, "リンクがどのファイルにも行き着きません"},
        {EIO, "エラー番号 5"},
        {EMFILE, "エラー番号 24"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(present::writeFailureCause(std::error_code(c.error, std::generic_category())), c.cause);
        // The system's own category names the same causes.
        EXPECT_EQ(present::writeFailureCause(std::error_code(c.error, std::system_category())), c.cause);
    }
}

// A failure the program finds itself is told by a cause of its own, never
// as a number the system did not give; a write that fails while an exception
// is handled takes the cause that the exception carries.
TEST(WriteFailureCause, AFailureWithoutASystemErrorIsToldByItsOwnCause)
{
    const files::fs::path target = "d.CSV";
    const auto whileHandling = [&](auto thrown) {
        try {
            throw thrown;
        } catch (const std::exception& e) {
            return files::writeFailed(target, e.what());
        }
    };
    struct Case {
        const char* name;
        files::WriteResult r;
        std::string cause;  // the box's last line; empty: none
    };
    const Case cases[] = {
        {"unfinished PDF", files::writeFailed(target, files::WriteFault::PdfUnfinished, "ended early"),
         "(PDF ファイルを完成できませんでした)"},
        {"copy kept at the open", files::writeFailed(target, files::WriteFault::KeptCopyUnreadable, "gone"),
         "(開いた時に取っておいた控えを読み込めませんでした)"},
        {"memory", whileHandling(std::bad_alloc()), "(メモリが足りません)"},
        {"the system's error",
         whileHandling(std::filesystem::filesystem_error("full", std::make_error_code(std::errc::no_space_on_device))),
         "(ディスクの空き容量が足りません)"},
        {"no known cause", whileHandling(std::out_of_range("index")), ""},
    };
    korvel::testing::app();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.r);
        korvel::testing::ProgramHarness harness;
        present::reportWriteFailure(static_cast<QWidget*>(nullptr), c.r);
        ASSERT_EQ(platform::dialogScript().shown.size(), 1u);
        EXPECT_EQ(platform::dialogScript().shown[0].text,
                  "ファイルに書き込めませんでした。\r\nd.CSV" + (c.cause.empty() ? "" : "\r\n" + c.cause));
    }
}

// A real failure, told over a window: the file's name, then the cause in
// Japanese, and none of the system's English.
TEST(WriteFailureCause, TheBoxOfARealFailureNamesTheFileAndTheCause)
{
    korvel::testing::app();
    korvel::testing::ProgramHarness harness;
    QTemporaryDir dir;
    const files::fs::path target = files::fs::path(dir.path().toStdString()) / "missing" / "a.CSV";
    const files::WriteResult r = files::replaceFile(target, "1,2\r\n");
    ASSERT_FALSE(r);
    present::reportWriteFailure(static_cast<QWidget*>(nullptr), r);
    ASSERT_EQ(platform::dialogScript().shown.size(), 1u);
    const platform::ShownBox& box = platform::dialogScript().shown[0];
    EXPECT_EQ(box.title, "FILE ERROR");
    EXPECT_EQ(box.text, "ファイルに書き込めませんでした。\r\n" + target.string() + "\r\n(保存先のフォルダが見つかりません)");
}

}  // namespace
