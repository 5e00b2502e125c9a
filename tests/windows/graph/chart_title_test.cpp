// The graph window's chart title goes into the side file and under every
// copied plot, the evaluation window's copies included. While its box holds
// a character the files cannot hold, the title in force is the one last
// stored (with none stored, the one the window starts with): nothing of the
// refused text, not even the keys typed before the refused character,
// reaches a copy or the side file, and the box keeps what was typed.
// Every act goes in as a user's does: OPEN, 計算, GRAPH, the mouse and the keys.
#include <QComboBox>
#include <QImage>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/files/file_io.h"
#include "core/files/side_files.h"
#include "core/numeric/text.h"
#include "windows/main/form/decimals_buttons.h"
#include "main_path_fixture.h"
#include "platform/system.h"
#include "present/copy/copy_picture.h"
#include "present/file_text.h"

using platform::Answer;
using windows::graph::GraphForm;

namespace {

constexpr const char* kEight =
    "1.0,1.1\r\n2.0,2.1\r\n3.0,2.9\r\n4.0,4.2\r\n5.0,4.9\r\n6.0,6.1\r\n7.0,7.2\r\n8.0,8.1\r\n";

// What the chart title was before the refused text: the one the window
// starts with, or one typed and stored by a pick in a division list.
struct Before {
    const char* name;
    std::string typed;      // empty: nothing typed
    std::string committed;  // the title in force once the refused text is in the box
};
void PrintTo(const Before& b, std::ostream* o) { *o << b.name; }

class ChartTitle : public korvel::testing::MainPathFixture, public ::testing::WithParamInterface<Before> {
public:
    void SetUp() override
    {
        MainPathFixture::SetUp();
        open();
        inFront();
        openFile("EIGHT.CSV", kEight);
        press(*w, "BUTTON1", {Answer::Yes});
        ASSERT_EQ(s.data.PAIR_COUNT, 8);
    }

    std::string sideFile() const
    {
        std::ifstream in(path("DATA_F/EIGHT.VSC"), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Field 15 of the side file, the chart title, as a reader of its own
    // reads it: the quoted fields of the one record.
    std::string storedTitle() const
    {
        const std::string bytes = sideFile();
        std::vector<std::string> fields;
        for (std::size_t at = bytes.find('"'); at != std::string::npos;) {
            const std::size_t end = bytes.find('"', at + 1);
            if (end == std::string::npos) break;
            fields.push_back(bytes.substr(at + 1, end - at - 1));
            at = bytes.find('"', end + 1);
        }
        return fields.size() > 14 ? files::decodeText(fields[14]) : "<no field 15>";
    }

    // A COPY button clicked, はい: the picture the clipboard got.
    QImage copied(platform::FormWindow& f, const char* button)
    {
        press(f, button, {Answer::Yes});
        return platform::clipboardImage().convertToFormat(QImage::Format_RGB32);
    }
    // The bitmap of that source drawn with `title` under it, as the clipboard gets it.
    static QImage drawnWith(platform::FormWindow& f, int source, const std::string& title)
    {
        const auto& row = *present::copy::copySource(source);
        return present::copy::clipboardBitmap(row, present::copy::copyPicture(row, f.surface(), title), title)
            .convertToFormat(QImage::Format_RGB32);
    }
    // Each COPY of the window copies its plot with `title` under it.
    void expectCopiesTitled(platform::FormWindow& f, std::initializer_list<std::pair<const char*, int>> buttons,
                            const std::string& title, const std::string& notThis)
    {
        for (const auto& [button, source] : buttons) {
            SCOPED_TRACE(button);
            const QImage picture = copied(f, button);
            ASSERT_FALSE(picture.isNull());
            EXPECT_TRUE(picture == drawnWith(f, source, title)) << "not titled " << title;
            EXPECT_FALSE(picture == drawnWith(f, source, notThis));
        }
    }

    static std::vector<std::string> refusals()
    {
        std::vector<std::string> r;
        for (const auto& b : platform::dialogScript().shown)
            if (b.title == "BAD DATA") r.push_back(b.text);
        return r;
    }
};

TEST_P(ChartTitle, ARefusedChartTitleLeavesTheTitleLastStoredUnderEveryCopy)
{
    const Before& before = GetParam();
    GraphForm& g = graphWindow();
    if (!before.typed.empty()) {
        ASSERT_TRUE(enterAsUser(g.control("EDIT17").widget(), before.typed));
        korvel::testing::userPickNext(static_cast<QComboBox*>(g.control("COMBO2").widget()));
        settle();
        ASSERT_EQ(storedTitle(), before.committed);
    }
    const std::string fileBefore = sideFile(), storedBefore = storedTitle();

    // Typed key by key, Enter after it: the é is refused by name once, at
    // the Enter, the box keeps what was typed, and nothing of it is stored,
    // the R before the é neither.
    harness.restartDialogs();
    ASSERT_TRUE(enterAsUser(g.control("EDIT17").widget(), "Résumé"));
    ASSERT_EQ(refusals(), std::vector<std::string>{present::unheldCharacterText("é")});
    EXPECT_EQ(g.control("EDIT17").text(), "Résumé");
    EXPECT_EQ(sideFile(), fileBefore);

    harness.restartDialogs();
    expectCopiesTitled(g, {{"BUTTON46", 1}, {"BUTTON47", 2}, {"BUTTON48", 3}}, before.committed, "Résumé");
    EXPECT_TRUE(refusals().empty());
    EXPECT_EQ(g.control("EDIT17").text(), "Résumé");

    // The print preview and back: the pages print no chart title, and the
    // preview stores none.
    press(g, "BUTTON19");
    platform::FormWindow* preview = s.windows.FORM12_OBJECT.data();
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(preview->isVisible());
    press(*preview, "BUTTON53");
    ASSERT_TRUE(g.isVisible());
    EXPECT_EQ(sideFile(), fileBefore);

    // 測定法の比較実験評価 stores the window's settings, the title in force
    // among them, and the evaluation window's copies carry that title.
    press(g, "BUTTON20", {Answer::Yes, Answer::Yes});
    platform::FormWindow* e = s.windows.FORM3_OBJECT.data();
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->isVisible());
    EXPECT_EQ(storedTitle(), storedBefore);
    expectCopiesTitled(*e, {{"BUTTON49", 4}, {"BUTTON50", 5}, {"BUTTON51", 6}}, before.committed, "Résumé");

    // Back in the graph window the box holds what was typed; mended, the
    // title is taken.
    press(*e, "BUTTON21");
    ASSERT_TRUE(g.isVisible());
    EXPECT_EQ(g.control("EDIT17").text(), "Résumé");
    ASSERT_TRUE(enterAsUser(g.control("EDIT17").widget(), "Resume"));
    expectCopiesTitled(g, {{"BUTTON48", 3}}, "Resume", before.committed);
}

const Before kBefore[] = {
    {"TheTitleTheWindowStartsWith", "", "相関性：X-axis vs Y-axis"},
    {"ATitleStoredByADivisionsPick", "Method comparison", "Method comparison"},
};
INSTANTIATE_TEST_SUITE_P(Before, ChartTitle, ::testing::ValuesIn(kBefore),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The chart title a user Entered and RETURN stored stays the data set's
// through the acts that let the stored scales go: a decimals button, and a
// SAVE of pairs typed since. The next GRAPH shows it, and the side file
// keeps it.
class ChartTitleKept : public korvel::testing::MainPathFixture {};

TEST_F(ChartTitleKept, ThroughTheActsThatLetTheStoredScalesGo)
{
    struct Row {
        const char* name;
        std::function<void()> act;
    };
    const Row rows[] = {
        {"DecimalsButton", [this] { press(*w, windows::main::form::decimalsButton(2).c_str()); }},
        {"SaveOfPairsTypedSince",
         [this] {
             ASSERT_TRUE(enterAsUser(w->control("EDIT1").widget(), "9.0"));
             ASSERT_TRUE(typeAtFocus("9.2\n"));
             ASSERT_EQ(w->control("LIST1").count(), 9);
             platform::dialogScript().files = {path("DATA_F/KEPT2.CSV")};
             press(*w, "BUTTON3");
             ASSERT_EQ(s.data.DATA_FILE_PATH, path("DATA_F/KEPT2.CSV"));
         }},
    };
    open();
    inFront();
    int n = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        platform::dialogScript().answers = {Answer::No};
        openFile("KEPT" + std::to_string(n++) + ".CSV", kEight);
        GraphForm& g = graphWindow();
        ASSERT_TRUE(enterAsUser(g.control("EDIT17").widget(), "HbA1c (NGSP)"));
        press(g, "BUTTON7");
        ASSERT_NO_FATAL_FAILURE(r.act());
        GraphForm& again = graphWindow();
        EXPECT_EQ(numeric::trim(again.control("EDIT17").text()), "HbA1c (NGSP)");
        press(again, "BUTTON7");
        EXPECT_EQ(numeric::trim(files::readSettingsFile(s.vscPath()).fields[files::VscField::GRAPH_TITLE]),
                  "HbA1c (NGSP)");
    }
}

}  // namespace
