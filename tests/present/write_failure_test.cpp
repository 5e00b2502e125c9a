// The report of a failed write tells its cause in the program's language.
#include <cerrno>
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
