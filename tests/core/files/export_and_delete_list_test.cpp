#include <gtest/gtest.h>

#include "core/files/delete_list.h"
#include "core/files/record_file.h"
#include "core/files/export_file.h"
#include "core/files/stored_path.h"

#include <optional>
#include "temp_folder.h"

#include <algorithm>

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
              "     , No. ,\x94\x5A\x93\x78,\"Y,2\", \r\n");  // no rows: the header lines alone

    w = files::writeExportFile(dir.path(), {2024, 3, 15, 9, 30, 6}, "X", "Y", rows);
    ASSERT_TRUE(w);
    const std::string text = readBytes(w.path);
    EXPECT_NE(text.find("\r\n     , 1 ,1,2, \r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n     , 11 ,,7, \r\n"), std::string::npos);
    const std::string last = "     , 12 ,1.5,1.62, \r\n";
    ASSERT_GE(text.size(), last.size());
    EXPECT_EQ(text.substr(text.size() - last.size()), last);  // ends with CR LF, no end-of-file byte
}

TEST(DeleteList, WrittenAsQuotedRecords)
{
    TempFolder dir;
    ASSERT_TRUE(files::writeDeleteList(dir / "DELETE_1", {"/d/w/B.VSC", "/d/w/データ.HDI"}));
    EXPECT_EQ(readBytes(dir / "DELETE_1"), "\"/d/w/B.VSC\"\r\n\"/d/w/\x83\x66\x81\x5B\x83\x5E.HDI\"\r\n\x1A");
    auto back = files::readAllRecords(dir / "DELETE_1", 1);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, (std::vector<files::Record>{{"/d/w/B.VSC"}, {"/d/w/データ.HDI"}}));

    // A name code page 932 cannot give back is listed as its own bytes, and
    // read back as itself by the reader of every stored path.
    ASSERT_TRUE(files::writeDeleteList(dir / "DELETE_1", {"/d/résultats/B.VSC", "/d/w/B.HDI"}));
    EXPECT_EQ(readBytes(dir / "DELETE_1"), "\"\xFF/d/r%C3%A9sultats/B.VSC\"\r\n\"/d/w/B.HDI\"\r\n\x1A");
    EXPECT_EQ(files::storedPathFromBytes("\xFF/d/r%C3%A9sultats/B.VSC"), "/d/résultats/B.VSC");
}

// The reader of every stored path (the deletion list, the snapshots' origin,
// the folder file): what it gives for the bytes a file holds, and nothing
// for a name the system would read only up to a zero byte.
TEST(StoredPath, ReadsEachFormAndNamesNoFileThroughAZeroByte)
{
    using namespace std::string_literals;
    const struct {
        std::string bytes;
        std::optional<std::string> path;
    } cases[] = {
        {"\xFF/d/r%C3%A9sultats/B.VSC", "/d/résultats/B.VSC"},
        {"/d/w/\x83\x66\x81\x5B\x83\x5E.HDI", "/d/w/データ.HDI"},
        {"  \xFF/d/a%20b.VSC  ", "/d/a b.VSC"},
        {"\xFF/d/a%2", "/d/a"},  // an escape cut short ends the path
        {"\xFF/d/a.CSV%00.VSC", std::nullopt},
        {"/d/b.CSV\0.VSC"s, std::nullopt},
        {"\xFF/d/c.CSV\0.VSC"s, std::nullopt},
        {"\xFF%00", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(files::storedPathFromBytes(c.bytes), c.path);
    }
}

TEST(DeleteList, OrphanedSettingsFilesThenTheirTitleFiles)
{
    TempFolder dir;
    for (const char* n : {"A.CSV", "A.VSC", "B.VSC", "B.HDI", "C.VSC", "d.csv", "D.VSC", "e.CSV", "E.vsc", ".F.VSC",
                          "G.HDI", "x.y.VSC", "x.y.hdi"})
        writeBytes(dir / n, "");
    std::vector<std::string> list;
    files::appendOrphanSideFiles(dir.path(), list);

    // Orphans: B, C and x.y (the data files of A, D and E exist, whatever
    // their case; .F is hidden; G has no settings file).
    ASSERT_EQ(list.size(), 6u);
    std::vector<std::string> vsc(list.begin(), list.begin() + 3), hdi(list.begin() + 3, list.end());
    for (size_t i = 0; i < 3; ++i) {
        const std::string base = vsc[i].substr(0, vsc[i].size() - 4);
        EXPECT_EQ(vsc[i], base + ".VSC");
        EXPECT_EQ(hdi[i], base + (base.ends_with("x.y") ? ".hdi" : ".HDI"));  // as named on disk
    }
    std::sort(vsc.begin(), vsc.end());
    EXPECT_EQ(vsc, (std::vector<std::string>{(dir / "B.VSC").string(), (dir / "C.VSC").string(),
                                             (dir / "x.y.VSC").string()}));
}

TEST(DeleteList, ListLimits)
{
    TempFolder dir;
    for (const char* n : {"a.VSC", "b.VSC", "c.VSC"}) writeBytes(dir / n, "");
    std::vector<std::string> list(997, "earlier");
    files::appendOrphanSideFiles(dir.path(), list);
    EXPECT_EQ(list.size(), 997u + 2 + 2);  // two settings files fit below 999, both title files below 1,009

    list.assign(1008, "earlier");
    files::appendOrphanSideFiles(dir.path(), list);
    EXPECT_EQ(list.size(), 1008u);  // no settings file fits: nothing at all
}
