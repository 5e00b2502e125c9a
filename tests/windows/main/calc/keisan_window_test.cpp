// The calculate command and the run on the main window.
#include <QFile>

#include "windows/main/calc/calc_run.h"
#include "windows/main/calc/keisan.h"
#include "windows/main/entry/list_row.h"
#include "core/files/side_files.h"
#include "core/numeric/numeric.h"
#include "platform/long_work.h"
#include "platform/system.h"
#include "support/app_fixture.h"
#include "support/record_writer.h"

namespace {

using korvel::testing::AppFixture;
using platform::Answer;
using F = files::VscField;

// Adds a recording canvas to the application fixture. The tests fill the list, press a button or
// call KEISAN directly, then compare the boxes, the session record, the side file, the scripted
// dialogs and the recorded drawing.
class KeisanWindow : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // Comes after the base SetUp and hands over the address of drawn, so the calculation's
        // tables and texts are recorded from here on.
        harness.drawOn(platform::CanvasStandIn::CalcTables, &drawn);
    }

    // Fills the list box and the session as if the pairs had been entered. Pair i goes to row i +
    // 1, but the texts are appended to X_TEXT and Y_TEXT: for the indexes to match, these must
    // hold just the unused entry 0. Needs the window, so open() comes first. Incomplete pairs
    // count in PAIR_COUNT too.
    void putPairs(const std::vector<std::pair<std::string, std::string>>& pairs)
    {
        std::vector<std::string> rows;
        for (size_t i = 0; i < pairs.size(); ++i) {
            rows.push_back(
                windows::main::entry::DataListRow::make(static_cast<int>(i + 1), pairs[i].first, pairs[i].second));
            s.data.X_TEXT.push_back(pairs[i].first);
            s.data.Y_TEXT.push_back(pairs[i].second);
        }
        s.data.PAIR_COUNT = static_cast<int>(pairs.size());
        w->control("LIST1").setItems(rows);
    }

    std::vector<std::string> drawnTexts() const
    {
        std::vector<std::string> out;
        for (const QString& t : drawn.texts()) out.push_back(t.toStdString());
        return out;
    }

    // Compares whole texts, so a row with one blank too many does not count as drawn.
    bool drew(const std::string& text) const
    {
        for (const std::string& t : drawnTexts())
            if (t == text) return true;
        return false;
    }

    // Lists the titles in the order shown, so comparing the list also proves that no further box
    // came up.
    std::vector<std::string> shownTitles() const
    {
        std::vector<std::string> out;
        for (const auto& b : platform::dialogScript().shown) out.push_back(b.title);
        return out;
    }

    platform::RecordingCanvas drawn;
};

TEST_F(KeisanWindow, CalculateShowsTheFiguresAndKeepsOnlyTitlesInTheSideFile)
{
    auto& m = open();
    s.stats.LAMBDA_TEXT = "1.00";
    // The blanks around the 5 must be gone when the limit reaches the side file.
    s.graphWindow.PRECISION_LIMIT = " 5 ";
    // An earlier side file with scales, divisions, a graph title and another lambda. None of these
    // values may survive the calculate command; the lambda of the session wins over the 2 stored
    // here.
    files::SettingsFields old{};
    old[F::MAIN_X_MIN] = "10";
    old[F::MAIN_DIVISIONS] = "3";
    old[F::GRAPH_TITLE] = "chart";
    old[F::LAMBDA_TEXT] = "2";
    ASSERT_TRUE(files::writeSettingsFile(s.vscPath(), old));
    // The fourth pair has no X and must drop out, which leaves the five pairs 1/2, 2/1, 3/4.0,
    // 4/3, 5/5.
    putPairs({{"1", "2"}, {"2", "1"}, {"3", "4.0"}, {"", "9"}, {"4", "3"}, {"5", "5"}});
    m.setText("EDIT6", "  Method A ");
    m.setText("EDIT1", "7");
    // Set away from entry 1 so that the index checked at the end proves the automatic scales moved
    // it.
    m.control("COMBO1").setIndex(4);

    // One answer for the one question. The box about the left-out row comes after it.
    platform::dialogScript().answers = {Answer::Yes};
    click("BUTTON1");

    // The row with a Y only leaves the list, and is named as it goes.
    ASSERT_EQ(shownTitles(), (std::vector<std::string>{"計算", "LEFT OUT"}));
    EXPECT_TRUE(platform::dialogScript().shown[1].text.ends_with("行番号 : 4"));
    const auto& box = platform::dialogScript().shown[0];
    EXPECT_EQ(box.buttons, platform::Buttons::YesNo);
    EXPECT_EQ(box.icon, platform::Icon::Question);
    EXPECT_TRUE(box.text.starts_with("上記の２元配列データによって相関分析の計算(再計算)を行います。\r\n"));
    EXPECT_TRUE(box.text.ends_with("\r\n\r\nよろしいですか？          "));

    // the side file holds the titles, lambda and the precision limit only
    const auto side = files::readSettingsFile(s.vscPath());
    ASSERT_TRUE(side.found);
    // Goes through all fields, not just the five named, so a value left over from the old file
    // fails with its field number.
    for (F::Id k : F::all()) {
        const std::string expected = k == F::AXIS_X_TITLE      ? "Method A"
                                     : k == F::AXIS_Y_TITLE    ? "Y-axis"
                                     : k == F::LAMBDA_TEXT     ? "1.00"
                                     : k == F::PRECISION_LIMIT ? "5"
                                                               : "";
        EXPECT_EQ(side.fields[k], expected) << "field " << F::number(k);
    }
    EXPECT_EQ(s.app.CHANGE_COUNT, 1);
    EXPECT_EQ(s.mainGraph.GRAPH_UPDATE_COUNT, 1);
    EXPECT_EQ(s.app.CALC_PASS_COUNT, 1);
    EXPECT_EQ(m.text("EDIT1"), "");
    EXPECT_EQ(m.text("EDIT3"), "  No.");

    // the list rebuilt from the complete pairs, the figures drawn and kept
    EXPECT_EQ(m.control("LIST1").count(), 5);
    // Items count from 0 and row numbers from 1: the pair 4/3 was row 5 and is now row 4 at index
    // 3.
    EXPECT_EQ(m.control("LIST1").item(3), windows::main::entry::DataListRow::make(4, "4", "3"));
    EXPECT_EQ(m.text("EDIT34"), "1.00");
    // Both samples are the numbers 1 to 5 in different order, so one string of figures serves both
    // axes.
    const std::string figures = "      5         5.0000         1.0000         3.0000         1.5811";
    EXPECT_TRUE(drew("  X-axis   " + figures));
    EXPECT_TRUE(drew("  Y-axis   " + figures));
    const std::string value(6, ' ');
    bool rLine = false, lsLine = false, srLine = false;
    for (const std::string& t : drawnTexts()) {
        // Compares the end of the line, which leaves the captions out; |= keeps a match found at
        // an earlier text.
        rLine |= t.ends_with("r  = " + value + "0.8000 (N.S.:t=2.309)");
        lsLine |= t.ends_with("   y  = " + value + "0.6000" + value + "+0.8000 x ");
        srLine |= t.ends_with("   y' = " + value + "0.0000" + value + "+1.0000 x'");
    }
    EXPECT_TRUE(rLine);
    EXPECT_TRUE(lsLine);
    EXPECT_TRUE(srLine);
    EXPECT_DOUBLE_EQ(s.calc.PEARSON_R, 0.8);
    EXPECT_DOUBLE_EQ(s.calc.SPEARMAN_RS, 0.8);
    EXPECT_EQ(s.calc.PEARSON_SIGNIF, "( N.S. )");
    EXPECT_DOUBLE_EQ(s.stats.LS_LINE_SLOPE, 0.8);
    EXPECT_EQ(s.data.DECIMAL_PLACES_SETTING, 1);
    // The radio buttons follow the one decimal place found in "4.0".
    EXPECT_TRUE(m.control("RADIO2").checked());
    EXPECT_FALSE(m.control("RADIO1").checked());

    // automatic scales: five divisions, texts in the boxes
    EXPECT_EQ(m.control("COMBO1").index(), 1);
    EXPECT_EQ(s.mainGraph.AXIS_DIVISIONS, 5);
    // Minimum 0, step 1 and five divisions give 0 + 5 * 1 = 5 as the maximum, written with the one
    // decimal found.
    EXPECT_EQ(m.text("EDIT8"), "0.0");
    EXPECT_EQ(m.text("EDIT7"), "1.0");
    EXPECT_EQ(m.text("EDIT10"), "5.0");
    EXPECT_EQ(m.text("EDIT15"), "5.0");
    EXPECT_EQ(m.text("EDIT6"), "Method A");  // emptied by the run, back from the side file
    EXPECT_TRUE(m.control("EDIT7").enabled());
    EXPECT_TRUE(m.control("BUTTON4").enabled());
}

// Two columns pasted from the clipboard, then calculated: the per-sample
// table and all nine lines of the results text, each at its place.
TEST_F(KeisanWindow, PastedPairsShowTheTableAndTheResultsText)
{
    auto& m = open();
    // A tab parts the two columns and CR LF ends a row, the form in which spreadsheets put cells
    // on the clipboard.
    platform::setClipboardText("1\t2\r\n2\t1\r\n3\t4\r\n4\t3\r\n5\t5\r\n");
    // Answers the question of the paste command; the calculation gets its own answer further down.
    platform::dialogScript().answers = {Answer::Yes};
    click("BUTTON12");
    ASSERT_EQ(m.control("LIST1").count(), 5);
    // Drops what was drawn up to here, so the lines compared below come from the calculation.
    drawn.clearRecord();

    platform::dialogScript().shown.clear();
    platform::dialogScript().answers = {Answer::Yes};
    click("BUTTON1");
    // The calculation's own question must be the only box: the five pasted pairs are complete, so
    // none is reported as left out.
    ASSERT_EQ(shownTitles(), (std::vector<std::string>{"計算"}));

    const auto blank = [](int n) { return std::string(static_cast<size_t>(n), ' '); };
    const std::string f = blank(6);  // before a value of one integer digit in its 12 places
    struct Line {
        double x, y;
        std::string text;
        QRgb colour;
    };
    const QRgb black = qRgb(0, 0, 0), blue = qRgb(0, 0, 255);
    // The count takes 7 places and the other fields 12, with three blanks between them. One string
    // serves both rows because the two columns hold the same five numbers.
    const std::string sample = blank(6) + "5" + blank(3) + f + "5.0000" + blank(3) + f + "1.0000" + blank(3) + f +
                               "3.0000" + blank(3) + f + "1.5811";
    // The drawing order is part of the check. The two residual deviations are sqrt(1.2) = 1.0954
    // and sqrt(2/3) = 0.8165, the same data as in the test of the run without the window.
    const std::vector<Line> expected = {
        {320, 120, "  X-axis   " + sample, black},
        {320, 139, "  Y-axis   " + sample, black},
        {330, 210, "標本数　　　" + blank(37) + "N  = " + blank(6) + "5", black},
        {330, 240, "平均値(X-axis)" + blank(30) + "MEAN_X  = " + f + "3.0000", black},
        {330, 270, "平均値(Y-axis)" + blank(30) + "MEAN_Y  = " + f + "3.0000", black},
        {330, 300, "相関係数(pearson correlation coefficient)" + blank(8) + "r  = " + f + "0.8000 (N.S.:t=2.309)",
         blue},
        {330, 330, "Spearman順位相関係数　　　　　　" + blank(16) + "rs  = " + f + "0.8000 (N.S.:t=2.309)", black},
        {330, 360, "直線回帰式(linear regression)   　　" + blank(10) + "   y  = " + f + "0.6000" + f + "+0.8000 x ",
         black},
        {330, 390, "直線回帰式の残差標準偏差" + blank(23) + "Syx  = " + f + "1.0954", black},
        {330, 420,
         "直線関係式(linear structural relationship)    " + std::string("   y' = ") + f + "0.0000" + f + "+1.0000 x'",
         black},
        {330, 450, "直線関係式の残差標準偏差" + blank(23) + "Syx' = " + f + "0.8165 (λ= 1.00 )", black},
    };
    std::vector<Line> shown;
    // The heading and the column header lie above y = 120 and the lambda caption starts at x =
    // 765, so the two conditions leave two sample rows and nine results lines.
    for (const auto& e : drawn.of(platform::DrawOp::Kind::Text))
        if (e.op.p1.y() >= 120 && e.op.p1.x() <= 330)  // not the lambda caption
            shown.push_back({e.op.p1.x(), e.op.p1.y(), e.op.text.toStdString(), e.op.outlineRgb});
    // Has to stop the test on a mismatch, since the loop below indexes shown by the size of
    // expected.
    ASSERT_EQ(shown.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(shown[i].x, expected[i].x) << i;
        EXPECT_EQ(shown[i].y, expected[i].y) << i;
        EXPECT_EQ(shown[i].text, expected[i].text) << i;
        EXPECT_EQ(shown[i].colour, expected[i].colour) << i;
    }
}

TEST_F(KeisanWindow, EmptyListAndDeclinedConfirmation)
{
    auto& m = open();
    click("BUTTON1");
    // The missing data is reported before the question would come, so one box is expected and no
    // answer is scripted.
    ASSERT_EQ(shownTitles(), (std::vector<std::string>{"NOT EXIST DATA"}));
    EXPECT_EQ(platform::dialogScript().shown[0].text, "データがありません。        ");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(s.vscPath())));
    EXPECT_EQ(m.text("EDIT3"), "  No.");

    putPairs({{"1", "2"}, {"2", "5"}, {"3", "4"}});
    // Starts at 3 to show that the count goes back to 0 even when the user answers No.
    s.app.CALC_PASS_COUNT = 3;
    platform::dialogScript().answers = {Answer::No};
    click("BUTTON1");
    // The earlier box is still in the record, so the newest one is taken.
    EXPECT_EQ(shownTitles().back(), "計算");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(s.vscPath())));
    EXPECT_EQ(s.app.CHANGE_COUNT, 0);
    EXPECT_EQ(s.app.CALC_PASS_COUNT, 0);
    EXPECT_TRUE(drawn.entries().empty());
}

// 計算 that cannot calculate (one complete pair, no spread) says so and
// changes nothing: the rows, their texts, the file and the boxes stay.
TEST_F(KeisanWindow, RefusalsOfUnusableData)
{
    auto& m = open();
    struct Case {
        std::vector<std::pair<std::string, std::string>> pairs;
        const char* told;
    };
    // The first case keeps one complete pair of two. In the second the three complete pairs share
    // X = 7.5, and the row without X in the middle must stay where it is.
    const Case cases[] = {
        {{{"1", "2"}, {"3", ""}}, "データ数が不足のため、相関分析を実施できません。"},
        {{{"7.5", "1"}, {"7.5", "2"}, {"", "4"}, {"7.5", "3"}}, "これらの標本では相関分析を実施できません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        platform::dialogScript().shown.clear();
        // Cuts the texts back to the unused entry 0, because putPairs appends and the second case
        // would otherwise land behind the first.
        s.data.X_TEXT.resize(1);
        s.data.Y_TEXT.resize(1);
        putPairs(c.pairs);
        s.data.DATA_NAME = "SAMPLE";
        s.data.DATA_BASE_PATH = path("DATA_F/SAMPLE");
        m.setText("EDIT6", "Method A");
        m.setText("EDIT8", "0");
        m.control("EDIT8").setEnabled(true);
        m.control("COMBO1").setIndex(2);
        // A copy taken before the click, to compare with the list after the refusal.
        const std::vector<std::string> rows = m.control("LIST1").items();
        platform::dialogScript().answers = {Answer::Yes};
        click("BUTTON1");
        // No "LEFT OUT" box appears although both cases hold an incomplete row: a refused
        // calculation removes nothing, so there is nothing to report.
        ASSERT_EQ(shownTitles(), (std::vector<std::string>{"計算", "BAD DATA"}));
        EXPECT_EQ(platform::dialogScript().shown[1].text, c.told + std::string(13, ' '));
        EXPECT_EQ(m.control("LIST1").items(), rows);
        EXPECT_EQ(s.data.DATA_NAME, "SAMPLE");
        EXPECT_EQ(s.data.DATA_BASE_PATH, path("DATA_F/SAMPLE"));
        for (size_t i = 0; i < c.pairs.size(); ++i) {
            // Pair i lies at entry i + 1, incomplete ones included. Had the packing been stored,
            // the second case would have 7.5 instead of an empty text at entry 3.
            EXPECT_EQ(s.data.X_TEXT[i + 1], c.pairs[i].first);
            EXPECT_EQ(s.data.Y_TEXT[i + 1], c.pairs[i].second);
        }
        EXPECT_EQ(m.text("EDIT6"), "Method A");
        EXPECT_EQ(m.text("EDIT8"), "0");
        EXPECT_TRUE(m.control("EDIT8").enabled());
        EXPECT_EQ(m.control("COMBO1").index(), 2);
        EXPECT_FALSE(QFile::exists(QString::fromStdString(s.vscPath())));  // no side file written
    }
}

TEST_F(KeisanWindow, RunTakesLambdaFromTheSideFile)
{
    auto& m = open();
    struct Case {
        const char* field;
        const char* lambda;
    };
    // Text that is no number, zero, negative values and values above 1000 fall back to 1.00. The
    // limit 1000 itself is accepted, 0.001 keeps its three decimals, and " 2 " is trimmed and
    // written as 2.00.
    const Case cases[] = {{"abc", "1.00"},     {"0", "1.00"},      {"-1", "1.00"},         {"1000.5", "1.00"},
                          {"1000", "1000.00"}, {"0.001", "0.001"}, {"12.5000000", "1.00"}, {" 2 ", "2.00"}};
    putPairs({{"1", "2"}, {"2", "5"}, {"3", "4"}});
    for (const Case& c : cases) {
        files::SettingsFields f{};
        f[F::LAMBDA_TEXT] = c.field;
        f[F::PRECISION_LIMIT] = " 3.5 ";
        ASSERT_TRUE(files::writeSettingsFile(s.vscPath(), f));
        // Set again for each case to the value the calculate command leaves behind. A 0 would make
        // KEISAN take the stored scales, as the next test does.
        s.mainGraph.GRAPH_UPDATE_COUNT = 1;
        // Called directly, so no question is asked and no answer has to be scripted.
        windows::main::calc::KEISAN(m);
        EXPECT_EQ(s.stats.LAMBDA_TEXT, c.lambda) << c.field;
        EXPECT_EQ(m.text("EDIT34"), c.lambda) << c.field;
        EXPECT_EQ(s.graphWindow.PRECISION_LIMIT, "3.5");
    }
    // without a side file the run starts from 1.00 whatever the box showed
    QFile::remove(QString::fromStdString(s.vscPath()));
    m.setText("EDIT34", "4.00");
    windows::main::calc::KEISAN(m);
    EXPECT_EQ(s.stats.LAMBDA_TEXT, "1.00");
    // The 3.5 of the last case must not linger once the file is gone.
    EXPECT_EQ(s.graphWindow.PRECISION_LIMIT, "");
}

TEST_F(KeisanWindow, StoredScalesWinOutsideTheCalculateCommand)
{
    auto& m = open();
    putPairs({{"1", "2"}, {"2", "5"}, {"3", "4"}});
    files::SettingsFields f{};
    f[F::AXIS_X_TITLE] = "Old method";
    f[F::MAIN_X_MIN] = "0";
    f[F::MAIN_X_INTERVAL] = "2";
    f[F::MAIN_Y_MIN] = "0";
    f[F::MAIN_Y_INTERVAL] = "2";
    f[F::MAIN_DIVISIONS] = "2";
    f[F::GRAPH_DIFF_X_DIVISIONS] = "6";
    ASSERT_TRUE(files::writeSettingsFile(s.vscPath(), f));
    // 0 marks a run that does not come from the calculate command, the case in which the scales of
    // the side file are used.
    s.mainGraph.GRAPH_UPDATE_COUNT = 0;
    // Sevens in the three places to be filled, so a scale that was not replaced shows up.
    s.mainGraph.SCALE_X = {0, 7, 7, 7};
    s.app.CALC_PASS_COUNT = 5;
    windows::main::calc::KEISAN(m);
    // Handed to the stored-scale redraw: the count set to 0 before it, which
    // the redraw raises to 1 (so it takes the restore copies); the scales
    // are the stored ones over the stored divisions (entry 2, " 6").
    EXPECT_EQ(s.app.CALC_PASS_COUNT, 1);
    EXPECT_EQ(s.mainGraph.SCALE_X[1], 0);
    EXPECT_EQ(s.mainGraph.SCALE_X[2], 2);
    // 0 + 6 * 2 = 12: the stored minimum, the stored step and the six divisions of entry 2.
    EXPECT_EQ(s.mainGraph.SCALE_X[3], 12);
    EXPECT_EQ(s.mainGraph.scale[records::ScaleBox::XInterval].text, numeric::trim(s.mainGraph.X_STEP_TEXT));
    EXPECT_EQ(m.control("COMBO1").index(), 2);
    EXPECT_EQ(m.text("EDIT6"), "Old method");
    EXPECT_EQ(s.settings.SETTINGS[files::VscEntry::GRAPH_DIFF_X_DIVISIONS], "6");
    EXPECT_EQ(s.settings.MAIN_DIVISIONS, "2");
    // (2 + 5 + 4) / 3: the figures are calculated anew although the scales are the stored ones.
    EXPECT_DOUBLE_EQ(s.calc.MEAN_Y, 11.0 / 3);

    // an empty X minimum gives automatic scales
    f[F::MAIN_X_MIN] = "";
    ASSERT_TRUE(files::writeSettingsFile(s.vscPath(), f));
    windows::main::calc::KEISAN(m);
    // The stored step 2 gives way to 1 and the divisions go back to entry 1, which stands for
    // five.
    EXPECT_EQ(s.mainGraph.SCALE_X[2], 1);
    EXPECT_EQ(m.control("COMBO1").index(), 1);
}

TEST_F(KeisanWindow, DamagedSideFileAndEmptyList)
{
    auto& m = open();
    // a short record stores nothing: every field of it may be another's
    QFile vsc(QString::fromStdString(s.vscPath()));
    ASSERT_TRUE(vsc.open(QIODevice::WriteOnly));
    // Seven fields, far fewer than a full record. Neither the "99" nor the titles "T" and "U" may
    // be taken over, so EDIT6 shows the default title below.
    vsc.write("\"T\",\"U\",\"\",\"\",\"\",\"\",\"99\"\r\n");
    vsc.close();
    putPairs({{"1", "2"}, {"2", "5"}, {"3", "4"}});
    s.mainGraph.GRAPH_UPDATE_COUNT = 0;
    windows::main::calc::KEISAN(m);
    EXPECT_EQ(s.stats.LAMBDA_TEXT, "1.00");
    EXPECT_EQ(s.settings.MAIN_DIVISIONS, "");
    EXPECT_EQ(m.control("COMBO1").index(), 1);
    EXPECT_EQ(m.text("EDIT6"), "X-axis");

    // an empty list: "NO DATA", the boxes keep their texts
    m.control("LIST1").clear();
    // A text that no run would write for this data, so finding it afterwards shows the boxes were
    // not emptied.
    m.setText("EDIT7", "2.5");
    // Forgets the boxes of the first run, so the list of titles holds the one from the empty list.
    platform::dialogScript().shown.clear();
    windows::main::calc::KEISAN(m);
    ASSERT_EQ(shownTitles(), (std::vector<std::string>{"NO DATA"}));
    EXPECT_EQ(m.text("EDIT7"), "2.5");
}

TEST_F(KeisanWindow, ZKeyCancelsAfterTheRebuild)
{
    auto& m = open();
    putPairs({{"1", "2"}, {"", "3"}, {"2", "5"}, {"3", "4"}});
    // Stands for the result of an earlier run, which a cancelled run must leave as it is.
    korvel::testing::calcRun(s).PEARSON_R = 0.25;
    // Says yes at the first poll, which comes right after the list has been rebuilt.
    harness.cancelWhen([] { return true; });
    windows::main::calc::KEISAN(m);
    // Four rows went in and the second has no X. The shorter list is kept because the cancel does
    // not undo the packing.
    EXPECT_EQ(m.control("LIST1").count(), 3);  // the packed list stays
    EXPECT_EQ(s.calc.PEARSON_R, 0.25);
    // Not even the per-sample rows are drawn, since the run ends before it reaches them.
    EXPECT_TRUE(drawn.entries().empty());
}

}  // namespace
