// The file of the data without outliers, saved from the graph window after
// the rejection: it holds exactly the pairs the window evaluated, whatever
// the list on the main window has become since the last calculation.
#include "graph_fixture.h"

#include <QAbstractItemView>
#include <QMouseEvent>

#include "core/files/pair_file.h"
#include "core/numeric/numeric.h"
#include "core/numeric/text.h"
#include "platform/canvas.h"
#include "support/recorded_canvas.h"
#include "windows/graph/graph_render.h"
#include "windows/main/entry/list_row.h"

using korvel::testing::GraphFixture;
using platform::Answer;
using windows::graph::GraphForm;
using windows::graph::graphForm;

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Eight pairs on a line, the sixth (60,75) the one outlier of the difference
// plot.
const Pairs kEight{{"10", "10.2"}, {"20", "19.9"}, {"30", "30.3"}, {"40", "39.8"},
                   {"50", "50.1"}, {"60", "75"},   {"70", "70.2"}, {"80", "79.9"}};

class ReducedFileTest : public GraphFixture {
public:
    void SetUp() override
    {
        GraphFixture::SetUp();
        ASSERT_TRUE(files::OptionFile::write(s.sysFile("SEIMI"), "0"));
        w->show();
        w->activateWindow();
        QApplication::setActiveWindow(w.get());
        settle();
    }

    std::string dataFile(const std::string& name, const Pairs& pairs)
    {
        std::string bytes;
        for (const auto& [x, y] : pairs) bytes += x + "," + y + "\r\n";
        const std::string file = path("DATA_F/" + name);
        writeBytes(file, bytes);
        return file;
    }

    // OPEN with the mouse, the dialog answering `file`.
    void openByButton(const std::string& file)
    {
        harness.restartDialogs();
        platform::dialogScript().files.push_back(file);
        click("BUTTON2");
        settle();
        ASSERT_EQ(s.data.DATA_FILE_PATH, file);
    }

    // A click on row i of the data list; a double-click after it when `twice`.
    void clickRow(int i, bool twice = false)
    {
        auto* view = static_cast<QAbstractItemView*>(widget("LIST1"));
        w->control("LIST1").setTopRow(i);
        QWidget* port = view->viewport();
        const QPointF p = view->visualRect(view->model()->index(i, 0)).center();
        const auto send = [&](QEvent::Type t, Qt::MouseButtons held) {
            QMouseEvent e(t, p, port->mapToGlobal(p), Qt::LeftButton, held, Qt::NoModifier);
            QApplication::sendEvent(port, &e);
        };
        send(QEvent::MouseButtonPress, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
        if (twice) {
            send(QEvent::MouseButtonDblClick, Qt::LeftButton);
            send(QEvent::MouseButtonRelease, Qt::NoButton);
        }
        settle();
    }

    // Row i deleted by a double-click, the question answered はい.
    void deleteRow(int i)
    {
        platform::dialogScript().answers = {Answer::Yes};
        clickRow(i, true);
        platform::dialogScript().answers.clear();
    }

    // Row i's X (or Y) corrected: the row clicked, the value typed over the
    // box's text, Enter.
    void correct(int i, const char* box, const std::string& value)
    {
        clickRow(i);
        ASSERT_TRUE(enterAsUser(widget(box), value));
    }

    // A pair typed at the end of the list.
    void typePair(const std::string& x, const std::string& y)
    {
        ASSERT_TRUE(enterAsUser(widget("EDIT1"), x));
        type("EDIT2", y + "\n");
    }

    // 計算 with the mouse, はい to its question.
    void calculateByButton()
    {
        platform::dialogScript().answers = {Answer::Yes};
        click("BUTTON1");
        settle();
        platform::dialogScript().answers.clear();
    }

    // GRAPH with the mouse; the graph window that came up.
    GraphForm& graphByButton()
    {
        click("BUTTON4");
        GraphForm* g = graphForm(*w);
        if (!g) throw std::runtime_error("no graph window");
        return *g;
    }

    // 精密さを評価する ticked, then 外れ値の棄却 はい and はい to saving as `file`.
    void rejectAndSave(GraphForm& g, const std::string& file)
    {
        if (!g.control("CHECK1").checked()) click(g, "CHECK1");
        ASSERT_TRUE(g.control("BUTTON26").enabled());
        harness.restartDialogs();
        platform::dialogScript().answers = {Answer::Yes, Answer::Yes};
        platform::dialogScript().files.push_back(file);
        click(g, "BUTTON26");
        settle();
    }

    // What the graph window shows after the rejection: the count and means of
    // its panel, and the pairs it plots.
    struct Shown {
        std::string n, meanX, meanY;
        std::vector<std::array<double, 2>> pairs;
    };
    static std::string after(const platform::RecordingCanvas& c, const QString& caption)
    {
        const korvel::testing::RecordedEntry* e = nullptr;
        for (const auto& entry : c.entries())
            if (korvel::testing::isText(entry) && entry.op.text.contains(caption)) e = &entry;
        if (!e) return "<none>";
        return numeric::trim(e->op.text.mid(e->op.text.indexOf(caption) + caption.size()).toStdString());
    }
    Shown shownByGraph(GraphForm& g)
    {
        platform::RecordingCanvas rec;
        EXPECT_TRUE(windows::graph::renderGraphWindow(g, s, windows::graph::RedrawMode::Reduced, rec, {}));
        Shown out{after(rec, "N  = "), after(rec, "MEAN_X  = "), after(rec, "MEAN_Y  = "), {}};
        const records::OutlierSet& o = s.outliers;
        for (int i = 1; i <= o.REDUCED_COUNT; ++i) out.pairs.push_back(o.REDUCED_PAIR_TABLE[size_t(i)]);
        return out;
    }

    // The pairs of a data file as the program's pair reader gives them.
    static Pairs readBack(const std::string& file)
    {
        Pairs out;
        for (const files::PairText& p : files::readPairFile(file).pairs) out.emplace_back(p.x, p.y);
        return out;
    }
    static std::vector<std::array<double, 2>> values(const Pairs& pairs)
    {
        std::vector<std::array<double, 2>> out;
        for (const auto& [x, y] : pairs) out.push_back({numeric::val(x), numeric::val(y)});
        return out;
    }
    std::vector<std::string> listRows()
    {
        std::vector<std::string> r;
        auto& list = w->control("LIST1");
        for (int i = 0; i < list.count(); ++i) r.push_back(list.item(i));
        return r;
    }
    static std::vector<std::string> rowsOf(const Pairs& pairs)
    {
        std::vector<std::string> r;
        for (size_t i = 0; i < pairs.size(); ++i)
            r.push_back(windows::main::entry::DataListRow::make(int(i + 1), pairs[i].first, pairs[i].second));
        return r;
    }
};

}  // namespace

// The list changed after the calculation, without 計算: the window still
// shows the calculated pairs, and the file holds those.
TEST_F(ReducedFileTest, TheFileHoldsThePairsTheWindowShowsAfterTheListChanged)
{
    const Pairs kept{{"10", "10.2"}, {"20", "19.9"}, {"30", "30.3"}, {"40", "39.8"},
                     {"50", "50.1"}, {"70", "70.2"}, {"80", "79.9"}};
    struct Case {
        const char* name;
        std::function<void(ReducedFileTest&)> change;
    };
    const Case cases[] = {
        {"row 1 deleted", [](ReducedFileTest& t) { t.deleteRow(0); }},
        {"row 2's X corrected", [](ReducedFileTest& t) { t.correct(1, "EDIT1", "25"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = dataFile("eight.CSV", kEight);
        openByButton(file);
        ASSERT_EQ(listRows(), rowsOf(kEight));
        c.change(*this);
        GraphForm& g = graphByButton();
        rejectAndSave(g, path("DATA_F/eight_JK.CSV"));
        ASSERT_TRUE(s.outliers.GRAPH_OUTLIERS_REMOVED);

        const Shown shown = shownByGraph(g);
        EXPECT_EQ(shown.n, "7");
        EXPECT_EQ(shown.pairs, values(kept));
        const Pairs saved = readBack(path("DATA_F/eight_JK.CSV"));
        EXPECT_EQ(saved, kept);
        EXPECT_EQ(values(saved), shown.pairs);

        // OPEN of the saved file lists those pairs, and its calculation
        // gives the figures the graph window showed.
        click(g, "BUTTON7");
        harness.restartDialogs();
        platform::RecordingCanvas tables;
        harness.drawOn(platform::CanvasStandIn::CalcTables, &tables);
        platform::dialogScript().answers = {Answer::No};  // the changed list is not saved
        openByButton(path("DATA_F/eight_JK.CSV"));
        harness.drawOn(platform::CanvasStandIn::CalcTables, nullptr);
        EXPECT_EQ(listRows(), rowsOf(kept));
        EXPECT_EQ(after(tables, "N  = "), shown.n);
        EXPECT_EQ(after(tables, "MEAN_X  = "), shown.meanX);
        EXPECT_EQ(after(tables, "MEAN_Y  = "), shown.meanY);
        std::filesystem::remove(path("DATA_F/eight_JK.CSV"));
        std::filesystem::remove(path("DATA_F/eight_JK.VSC"));
    }
}
