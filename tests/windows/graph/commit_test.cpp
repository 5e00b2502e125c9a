// A scale value typed with Enter, the limit box, and what the window stores.
#include "graph_fixture.h"

#include "core/numeric/numeric.h"
#include "present/file_text.h"

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QTextCursor>

using korvel::testing::GraphFixture;
using F = files::VscField;
using E = files::VscEntry;

namespace {

class GraphCommitTest : public GraphFixture {
protected:
    // Commits `typed` into `box` (the box's change event, as Enter raises it).
    void commit(windows::graph::GraphForm& g, const char* box, const std::string& typed)
    {
        g.setText(box, typed);
        windows::graph::SCALE_BOX_CHANGE(g, box);
    }
    // Pixels of the verdict strip near one pure colour (glyph edges blend).
    static int stripPixels(windows::graph::GraphForm& g, QRgb colour)
    {
        int n = 0;
        for (int y = 136; y <= 150; ++y)
            for (int x = 90; x <= 345; ++x) {
                const QRgb p = g.surface().pixel(x, y);
                n += std::abs(qRed(p) - qRed(colour)) < 60 && std::abs(qGreen(p) - qGreen(colour)) < 60 &&
                     std::abs(qBlue(p) - qBlue(colour)) < 60;
            }
        return n;
    }
};

}  // namespace

TEST_F(GraphCommitTest, CommittedValuesAreTestedRoundedAndShown)
{
    struct Case {
        int d;
        const char* box;
        const char* typed;
        double gx;
        bool refused;
        const char* shown;  // the box after an accepted commit
        bool tooSmall;
    };
    const Case cases[] = {
        {2, "EDIT20", "200\r\n", 40, true, nullptr, false},
        {2, "EDIT20", "-200\r\n", 40, true, nullptr, false},
        {2, "EDIT20", "-199.99\r\n", 40, false, "-199.99", false},
        {2, "EDIT18", "199.99\r\n", 40, false, "199.99", false},
        {2, "EDIT20", "199.999\r\n", 40, true, nullptr, false},  // judged as shown: 200.00
        {2, "EDIT20", "12.345\r\n", 40, false, "12.35", false},
        {2, "EDIT20", "-12.345\r\n", 40, false, "-12.34", false},
        {2, "EDIT20", "-12.346\r\n", 40, false, "-12.35", false},
        {0, "EDIT20", "7.5\r\n", 40, false, "8", false},
        {0, "EDIT20", "7.499\r\n", 40, false, "7", false},
        {0, "EDIT20", "7.4991\r\n", 40, false, "8", false},
        {2, "EDIT18", "-12\r\n", 40, false, "12.00", false},
        {2, "EDIT18", "0\r\n", 40, true, nullptr, false},
        // Too small only below one unit of the decimals, as typed (half a
        // unit would show as one): the least interval whose four divisions
        // reach the largest mean (40) from the minimum (1). One unit or more
        // is kept, however small against the means' span.
        {3, "EDIT18", "0.003\r\n", 40, false, "0.003", false},
        {3, "EDIT18", "0.0004\r\n", 40, false, "9.750", true},
        {4, "EDIT18", "0.0041\r\n", 40, false, "0.0041", false},
        {4, "EDIT18", "0.0001\r\n", 40, false, "0.0001", false},
        {2, "EDIT18", "0.004\r\n", 40, false, "9.75", true},
        {2, "EDIT18", "0.005\r\n", 40, false, "9.75", true},
        {2, "EDIT18", "0.01\r\n", 40, false, "0.01", false},
        {0, "EDIT18", "0.3\r\n", 40, false, "10", true},
        {0, "EDIT18", "0.5\r\n", 40, false, "10", true},
        {0, "EDIT18", "1.4\r\n", 40, false, "1", false},
        {2, "EDIT20", "1\r\n2", 40, false, "12.00", false},
        {2, "EDIT18", "5\r\n", 0, false, "5.00", false},  // means all 0 bound nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed + " d=" + std::to_string(c.d));
        s.data.DECIMAL_PLACES = c.d;
        windows::graph::GraphForm& g = graphWith(c.gx, 10);
        showInForce(g, "EDIT19", "3");
        for (E::Id e : E::range(E::EVAL_DIFF_X_MIN, E::EVAL_RESID_Y_DIVISIONS)) s.settings.SETTINGS[e] = "x";
        commit(g, c.box, c.typed);
        EXPECT_EQ(s.app.CHANGE_COUNT, 1);
        if (c.refused) {
            ASSERT_EQ(messages(), 1);
            EXPECT_EQ(lastMessage()->text, "値が許される範囲を超えています。   ");
            EXPECT_EQ(s.settings.SETTINGS[files::VscEntry::EVAL_DIFF_X_MIN], "x");
        } else {
            EXPECT_EQ(messages(), c.tooSmall ? 1 : 0);
            if (c.tooSmall) {
                EXPECT_EQ(lastMessage()->text, "設定した値が小さすぎます。     ");
            }
            EXPECT_EQ(g.text(c.box), c.shown);
            // The other boxes are rewritten without a test; the stored record
            // has the box's value and no evaluation difference-plot scale.
            EXPECT_EQ(g.text("EDIT19"), "3" + std::string(c.d ? "." : "") + std::string(size_t(c.d), '0'));
            const auto f = vsc();
            EXPECT_EQ(f[c.box == std::string("EDIT20") ? F::GRAPH_DIFF_X_MIN : F::GRAPH_DIFF_X_INTERVAL], c.shown);
            for (F::Id k : F::range(F::EVAL_DIFF_X_MIN, F::EVAL_DIFF_Y_DIVISIONS))
                EXPECT_EQ(f[k], "") << F::number(k);
            EXPECT_EQ(f[F::EVAL_RESID_X_MIN], "x");
        }
        windows::graph::BUTTON7_ON(g);
        s.app.CHANGE_COUNT = 1;
        for (E::Id e : E::range(E::GRAPH_DIFF_X_MIN, E::GRAPH_TITLE)) s.settings.SETTINGS[e].clear();
    }
}

// Base excess whose largest pair mean is 0: the X boxes take their bounds
// from the smallest mean, so a slip far outside is refused as on every other
// axis, and what the window took before stays.
TEST_F(GraphCommitTest, MeansEndingAtZeroBoundTheXBoxesAndARefusalKeepsWhatWasTaken)
{
    calculate(
        {{"-3.2", "-3.5"}, {"-1.1", "-1.4"}, {"-6.0", "-6.3"}, {"-8.1", "-8.4"}, {"-2.5", "-2.2"}, {"0.3", "-0.3"}});
    windows::graph::GraphForm& g = openGraph();
    g.show();
    QApplication::setActiveWindow(&g);
    settle();
    ASSERT_EQ(s.graphWindow.DIFF_X_MAX_GUIDE, 0);
    ASSERT_DOUBLE_EQ(s.graphWindow.DIFF_X_MIN_GUIDE, -8.25);  // the bounds are +/- 41.25
    harness.restartDialogs();

    // From -41 the automatic interval no longer reaches the largest mean:
    // it is told and raised; the 8 typed after it is the user's.
    ASSERT_TRUE(enterAsUser(g.control("EDIT20").widget(), "-41"));
    EXPECT_EQ(messages(), 1);
    EXPECT_EQ(lastMessage()->text, "設定した値が小さすぎます。     ");
    harness.restartDialogs();
    ASSERT_TRUE(enterAsUser(g.control("EDIT18").widget(), "8"));
    EXPECT_EQ(messages(), 0) << lastMessage()->text;
    EXPECT_EQ(g.text("EDIT20"), "-41.0");
    EXPECT_EQ(g.text("EDIT18"), "8.0");

    const std::pair<const char*, const char*> slips[] = {{"EDIT20", "3042"}, {"EDIT20", "-41.25"}, {"EDIT18", "900"}};
    for (const auto& [box, value] : slips) {
        SCOPED_TRACE(std::string(box) + " " + value);
        const int before = messages();
        QApplication::setActiveWindow(&g);
        settle();
        ASSERT_TRUE(enterAsUser(g.control(box).widget(), value));
        ASSERT_EQ(messages(), before + 1);
        EXPECT_EQ(lastMessage()->text, "値が許される範囲を超えています。   ");
        EXPECT_EQ(g.text("EDIT20"), "-41.0");
        EXPECT_EQ(g.text("EDIT18"), "8.0");
    }
}

TEST_F(GraphCommitTest, WithoutEnterNothingIsCommitted)
{
    windows::graph::GraphForm& g = graphWith(40, 10);
    commit(g, "EDIT20", "12");
    EXPECT_EQ(g.text("EDIT20"), "12");
    EXPECT_EQ(s.app.CHANGE_COUNT, 0);
    EXPECT_TRUE(vsc()[F::GRAPH_DIFF_X_MIN].empty());
}

TEST_F(GraphCommitTest, TheResidualIntervalIsBoundByTheLargestResidual)
{
    windows::graph::GraphForm& g = graphWith(40, 10, "-2.000");
    for (E::Id e : E::range(E::EVAL_DIFF_X_MIN, E::EVAL_RESID_Y_DIVISIONS)) s.settings.SETTINGS[e] = "x";
    commit(g, "EDIT22", "10\r\n");
    EXPECT_EQ(messages(), 1);
    largestResidual(g, "-2.000");
    commit(g, "EDIT22", "9.99\r\n");
    EXPECT_EQ(messages(), 1);
    EXPECT_EQ(g.text("EDIT22"), "9.99");
    const auto f = vsc();
    EXPECT_EQ(f[F::GRAPH_RESID_Y_INTERVAL], "9.99");
    EXPECT_EQ(f[F::EVAL_DIFF_X_MIN], "x");  // the difference-plot scale of the evaluation stays
    for (F::Id k : F::range(F::EVAL_RESID_X_MIN, F::EVAL_RESID_Y_DIVISIONS)) EXPECT_EQ(f[k], "") << F::number(k);

    largestResidual(g, "0.05");
    commit(g, "EDIT22", "0.001\r\n");
    // Too small: the least of two decimals whose four divisions reach 0.05.
    EXPECT_EQ(g.text("EDIT22"), "0.02");
}

TEST_F(GraphCommitTest, TheWindowsStoreWritesTheBoxesTrimmedAsOneRecord)
{
    windows::graph::GraphForm& g = graphWith(40, 10);
    writeBytes(s.vscPath(),
               std::string("\"a\"") + std::string(27, ',') + "\r\n" + "\"b\"" + std::string(27, ',') + "\r\n");
    // The store writes the values in force: the boxes' texts made so as the
    // program makes them (a stored scale read, a redraw's own).
    g.setText("EDIT18", "　0.50 ");
    g.setText("EDIT19", "0.00");  // stored as shown: the zero rule is RETURN's
    windows::graph::takeShownScales(g);
    g.control("COMBO2").setIndex(-1);
    ASSERT_TRUE(windows::graph::KIOKU_2(g));
    const std::string bytes = readBytes(s.vscPath());
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 1);
    const auto f = vsc();
    EXPECT_EQ(f[F::GRAPH_DIFF_X_INTERVAL], "0.50");
    EXPECT_EQ(f[F::GRAPH_DIFF_X_DIVISIONS], "-1");
    EXPECT_EQ(f[F::GRAPH_DIFF_Y_INTERVAL], "0.00");
    EXPECT_EQ(f[F::DECIMAL_PLACES_SETTING], "2");  // trimmed here, unlike GRAPH's " 2"

    s.data.DATA_BASE_PATH = "";
    ASSERT_TRUE(windows::graph::KIOKU_2(g));
    EXPECT_TRUE(std::filesystem::exists(path(".VSC")));
}

TEST_F(GraphCommitTest, TheLimitBoxStoresWhatEnterEnds)
{
    EXPECT_TRUE(files::OptionFile::write(s.sysFile("SEIMI"), "1"));
    windows::graph::GraphForm& g = graphWith(40, 10);
    s.stats.PRECISION_SD = 0.4999;
    s.stats.PRECISION_VARIANCE = numeric::Written(0.4999 * 0.4999);
    struct Case {
        const char* typed;
        const char* limit;
    };
    const Case cases[] = {{"0.\r\n5", "0.5"}, {"1\r\n2\r\n3", "12"}, {" \r\n", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        s.app.CHANGE_COUNT = 0;
        g.setText("EDIT56", c.typed);
        windows::graph::EDIT56_CHANGE(g);
        EXPECT_EQ(s.graphWindow.PRECISION_LIMIT, c.limit);
        EXPECT_EQ(g.text("EDIT56"), c.limit);
        EXPECT_EQ(s.app.CHANGE_COUNT, 1);
        // The verdict compares the leading number: 0.4999 < 0.5 and < 12.
        EXPECT_EQ(stripPixels(g, 0x0000FF) > 0, *c.limit != 0);
        EXPECT_EQ(stripPixels(g, 0xFF0000), 0);
    }
    s.stats.PRECISION_SD = 0.5;
    s.stats.PRECISION_VARIANCE = numeric::Written(0.25);
    g.setText("EDIT56", "0.5\r\n");
    windows::graph::EDIT56_CHANGE(g);
    EXPECT_GT(stripPixels(g, 0xFF0000), 0);
    EXPECT_EQ(stripPixels(g, 0x0000FF), 0);
}

TEST_F(GraphCommitTest, EveryKeystrokeInTheLimitBoxCounts)
{
    EXPECT_TRUE(files::OptionFile::write(s.sysFile("SEIMI"), "1"));
    windows::graph::GraphForm& g = graphWith(40, 10);
    g.setText("EDIT56", "");
    typeInto(g, "EDIT56", "0.5\n");
    EXPECT_EQ(s.app.CHANGE_COUNT, 4);
    EXPECT_EQ(s.graphWindow.PRECISION_LIMIT, "0.5");
}

// The chart title is one line: Enter adds nothing to it and the keys after it
// go where the caret stood, so what is stored is the title the box shows.
TEST_F(GraphCommitTest, EnterInTheChartTitleAddsNothingToIt)
{
    struct Case {
        const char* title;
        int caret;  // characters before the caret; -1: at the end
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {"Chart", -1, "ABC\nDEF", "ChartABCDEF"},
        {"Method  comparison", 7, "\nX", "Method X comparison"},  // blanks stay as typed
        {" Title ", -1, "\n\n", " Title "},
        {"相関性：X-axis vs Y-axis", -1, "A\nB", "相関性：X-axis vs Y-axisAB"},
        {"Title", 0, "A\nB", "ABTitle"},
    };
    windows::graph::GraphForm& g = graphWith(10, 10);
    auto* box = static_cast<QPlainTextEdit*>(g.control("EDIT17").widget());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        g.setText("EDIT17", c.title);
        QTextCursor caret = box->textCursor();
        caret.setPosition(c.caret < 0 ? int(box->toPlainText().size()) : c.caret);
        box->setTextCursor(caret);
        const std::string before = readBytes(s.vscPath());
        typeInto(g, "EDIT17", c.typed);
        EXPECT_EQ(g.text("EDIT17"), c.shown);
        EXPECT_EQ(box->blockCount(), 1);
        EXPECT_EQ(readBytes(s.vscPath()), before);  // typing writes nothing
        EXPECT_EQ(s.app.CHANGE_COUNT, 0);

        ASSERT_TRUE(windows::graph::KIOKU_2(g));
        EXPECT_EQ(vsc()[F::GRAPH_TITLE], numeric::trim(c.shown));
        platform::dialogScript().answers = {platform::Answer::No};
        windows::graph::BUTTON20_ON(g);
        EXPECT_EQ(s.graphWindow.GRAPH_TITLE_TEXT, numeric::trim(c.shown));
        EXPECT_EQ(g.text("EDIT17"), c.shown);
    }
}

// The chart title goes into the side file in code page 932: the micro sign
// is the Greek μ there and in the box; a character the file cannot hold is
// refused by name at the Enter, not at its key, and stays in the box as
// typed.
TEST_F(GraphCommitTest, TheChartTitleHoldsOnlyWhatTheFileHolds)
{
    windows::graph::GraphForm& g = graphWith(10, 10);
    auto* box = static_cast<QPlainTextEdit*>(g.control("EDIT17").widget());
    g.setText("EDIT17", "PLT /");
    box->moveCursor(QTextCursor::End);
    typeInto(g, "EDIT17", "\u00B5L");
    EXPECT_EQ(messages(), 0) << lastMessage()->text;
    EXPECT_EQ(g.text("EDIT17"), "PLT /\u03BCL");
    ASSERT_TRUE(windows::graph::KIOKU_2(g));
    EXPECT_EQ(vsc()[F::GRAPH_TITLE], "PLT /\u03BCL");

    typeInto(g, "EDIT17", "\u00E9\n");
    ASSERT_EQ(messages(), 1);  // at the Enter
    EXPECT_EQ(lastMessage()->title, "BAD DATA");
    EXPECT_EQ(lastMessage()->text, present::unheldCharacterText("\u00E9"));
    EXPECT_EQ(g.text("EDIT17"), "PLT /\u03BCL\u00E9");
    EXPECT_EQ(box->blockCount(), 1);
    // A store while the box holds it keeps the title stored before.
    ASSERT_TRUE(windows::graph::KIOKU_2(g));
    EXPECT_EQ(vsc()[F::GRAPH_TITLE], "PLT /\u03BCL");
}

// A value committed by Enter shows whole from its first digit, also where it
// is wider than the box in the box's own size.
TEST_F(GraphCommitTest, AScaleValueEnterCommittedShowsWhole)
{
    s.data.DECIMAL_PLACES = 4;
    windows::graph::GraphForm& g = graphWith(60000, 60000);
    g.show();
    QApplication::setActiveWindow(&g);
    settle();
    expectShownWhole(g, {
                            {"EDIT20", "12345.678912", "12345.6789"},
                            {"EDIT18", "4567.891234", "4567.8912"},
                            {"EDIT22", "34567.891234", "34567.8912"},
                            {"EDIT19", "2.5", "2.5000"},
                            {"EDIT20", "-34567.891234", "-34567.8912"},
                            {"EDIT20", "7", "7.0000"},
                        });
}
