/*
 * Pins the export file and the delete list down to their bytes. Writers are compared with literal
 * byte strings and the delete list reader is fed handmade ones, so an error shared by writer and
 * reader cannot cancel out in a round trip. Names are given in UTF-8 while the expected files hold
 * two bytes for such a character. Tests that touch the disk work in a TempFolder of their own and
 * do not depend on each other's order.
 */
#include <gtest/gtest.h>

#include "files/delete_list.h"
#include "files/export_file.h"
#include "temp_folder.h"

using testutil::readBytes;
using testutil::TempFolder;
using testutil::writeBytes;

TEST(ExportFile, NameHeaderLinesAndRows)
{
    EXPECT_EQ(files::exportFileName({2024, 3, 15, 9, 30, 5}), "THE_KORVEL_20240315093005.CSV");

    TempFolder dir;
    std::vector<files::PairText> rows(12, {"1", "2"});
    rows[11] = {" 1.5 ", "1.62"};
    rows[10] = {"", "7"};
    auto w = files::writeExportFile(dir.path(), {2024, 3, 15, 9, 30, 5}, " 濃度 ", "Y,2", {});
    ASSERT_TRUE(w);
    EXPECT_EQ(w.path, dir / "THE_KORVEL_20240315093005.CSV");
    EXPECT_EQ(readBytes(w.path),
              "     ,     ,        ,         , \r\n"
              "     , No. ,\x94\x5A\x93\x78,Y,2, \r\n");  // no rows: the header lines alone

    // One second later gives another file name, so this export does not land on the first one.
    w = files::writeExportFile(dir.path(), {2024, 3, 15, 9, 30, 6}, "X", "Y", rows);
    ASSERT_TRUE(w);
    const std::string text = readBytes(w.path);
    EXPECT_NE(text.find("\r\n     , 1 ,1,2, \r\n"), std::string::npos);
    // Rows are numbered from 1, so rows[10] prints as 11; its empty first value leaves an empty
    // field and the row stays.
    EXPECT_NE(text.find("\r\n     , 11 ,,7, \r\n"), std::string::npos);
    const std::string last = "     , 12 ,1.5,1.62, \r\n";
    ASSERT_GE(text.size(), last.size());
    EXPECT_EQ(text.substr(text.size() - last.size()), last);  // ends with CR LF, no end-of-file byte
}

TEST(DeleteList, WrittenAsQuotedRecords)
{
    TempFolder dir;
    ASSERT_TRUE(files::writeDeleteList(dir / "DELETE_1", {"/d/w/B.VSC", "/d/w/データ.HDI"}));
    EXPECT_EQ(readBytes(dir / "DELETE_1"),
              "\"/d/w/B.VSC\"\r\n\"/d/w/\x83\x66\x81\x5B\x83\x5E.HDI\"\r\n\x1A");
    auto back = files::readDeleteList(dir / "DELETE_1");
    ASSERT_TRUE(back);
    // The closing \x1A adds no third entry.
    EXPECT_EQ(*back, (std::vector<std::string>{"/d/w/B.VSC", "/d/w/データ.HDI"}));
}

TEST(DeleteList, RecordItemsAsTheCleanUpProgramReadsThem)
{
    const std::pair<const char*, const char*> cases[] = {
        {"\"C:\\a b\\x.VSC\"", "C:\\a b\\x.VSC"},
        {"  \"a,b:c\"", "a,b:c"},          // commas and colons inside quotes stay
        {"\" padded \"", "padded"},        // trimmed
        {"\"x\",rest", "x"},               // a comma or colon may follow the quote
        {"\"x\":rest", "x"},
        {"\"x\" junk", ""},                // anything else spoils the entry
        {"C:\\x.VSC", "C"},                // an unquoted path stops at the drive colon
        {"  plain , more", "plain"},
        {"", ""},
    };
    for (auto [rec, item] : cases) EXPECT_EQ(files::deleteListItem(rec), item) << rec;
}

TEST(DeleteList, RecordsEndAtCarriageReturns)
{
    TempFolder dir;
    writeBytes(dir / "L", "\"a\"\r\n\r\n\"b\"\n\"c\"\r\"d\"");
    auto r = files::readDeleteList(dir / "L");
    ASSERT_TRUE(r);
    // An LF alone does not end a record, so "b" and "c" spoil each other.
    EXPECT_EQ(*r, (std::vector<std::string>{"a", "", "", "d"}));

    writeBytes(dir / "E", "");
    // An empty file is a list without entries, while a missing file gives no list at all.
    EXPECT_EQ(files::readDeleteList(dir / "E")->size(), 0u);
    EXPECT_FALSE(files::readDeleteList(dir / "missing"));

    std::string many;
    for (int i = 0; i < 5003; ++i) many += "\"f" + std::to_string(i) + "\"\r\n";
    writeBytes(dir / "M", many);
    auto m = files::readDeleteList(dir / "M");
    // Reading stops at 5000 entries: of f0 to f5002 the last three are dropped.
    ASSERT_EQ(m->size(), 5000u);
    EXPECT_EQ(m->back(), "f4999");
}
