#include "file_fixture.h"

#include "core/files/side_files.h"
#include "platform/form_window.h"

#include <QComboBox>
#include <QPlainTextEdit>

using korvel::testing::FileFixture;
using F = files::VscField;

namespace {

using E = files::VscEntry;

// The settings entries first..last as they stand.
std::vector<std::string> entries(const files::SettingsRecord& r, E::Id first, E::Id last)
{
    // Both ends are included, and the values come out in the order of the entry ids, so the
    // expected lists below depend on that order.
    std::vector<std::string> v;
    for (E::Id e : E::range(first, last)) v.push_back(r.SETTINGS[e]);
    return v;
}

// A stand-in for a result window: its scale boxes and combo boxes by name.
platform::FormWindow* resultWindow(const char* form, std::initializer_list<const char*> edits,
                                   std::initializer_list<const char*> combos)
{
    auto* f = new platform::FormWindow();
    QWidget* c = f->clientWidget();
    c->setObjectName(form);
    c->resize(400, 300);
    for (const char* n : edits) (new QPlainTextEdit(c))->setObjectName(n);
    for (const char* n : combos) {
        auto* box = new QComboBox(c);
        box->setObjectName(n);
        // Four items allow the indexes 0 to 3, and -1 means no selection. The tests expect the
        // index in the settings, not the item text: index 2 is stored as "2", not " 8".
        box->addItems({" 4", " 6", " 8", "10"});
    }
    f->adoptForm();
    return f;
}

class CloseRequestTest : public FileFixture {
protected:
    void SetUp() override
    {
        FileFixture::SetUp();
        open();
        s.data.DATA_BASE_PATH = path("DATA_F/abc");
        s.settings.SETTINGS[files::VscEntry::AXIS_X_TITLE] = "Method A";
        // The blanks around this value and around the precision limit are deliberate: the file
        // must come back with "3" and "0.2".
        s.settings.SETTINGS[files::VscEntry::MAIN_DIVISIONS] = " 3 ";
        // A marker in an evaluation entry; closing the graph window must write it out unchanged.
        s.settings.SETTINGS[files::VscEntry::EVAL_DIFF_X_MIN] = "kept";
        s.stats.LAMBDA_TEXT = "1.50";
        s.graphWindow.PRECISION_LIMIT = " 0.2 ";
        s.data.DECIMAL_PLACES = 2;
        form2 =
            resultWindow("FORM2", {"EDIT17", "EDIT18", "EDIT19", "EDIT20", "EDIT22"}, {"COMBO2", "COMBO3", "COMBO4"});
        w->s.windows.FORM2_OBJECT = form2;
        // Disabled and hidden, so that a return to the main window shows up as a change of both
        // states.
        w->setWindowEnabled(false);
        w->hide();
    }

    platform::FormWindow* form2 = nullptr;
};

}  // namespace

TEST_F(CloseRequestTest, GraphWindowStoresItsBoxesWithTheZeroRuleAndGoesBackToTheMainWindow)
{
    auto& f = *form2;
    // The scale boxes show their values in force, as the window's opening
    // and takers leave them in their records.
    using records::ScaleBox;
    auto& scales = s.graphWindow.scales.shown;
    // Fills the control and its record together: " 10 " stays padded in the box, while the record
    // holds the trimmed "10".
    const auto inForce = [&](records::PlotScale::Box& box, const char* name, const std::string& text) {
        f.control(name).setText(text);
        box.name = name;
        box.text = numeric::trim(text);
    };
    inForce(scales.difference[ScaleBox::XMin], "EDIT20", " 10 ");
    inForce(scales.difference[ScaleBox::XInterval], "EDIT18", "");     // zero rule: 0.5 in two decimals
    inForce(scales.difference[ScaleBox::YInterval], "EDIT19", "-2");   // a negative interval stays
    inForce(scales.residual[ScaleBox::YInterval], "EDIT22", "abc");  // reads as 0
    // A text the user left without Enter is none of the store's.
    f.control("EDIT19").setText("5");
    // The screen and the pending text now say 5 while the record's text is still -2. The expected
    // entry is "-2", so the store must not take its value from the control.
    scales.difference[ScaleBox::YInterval].pending = "5";
    f.control("EDIT17").setText("　Chart title ");
    f.control("COMBO2").setIndex(2);
    f.control("COMBO3").setIndex(-1);
    f.control("COMBO4").setIndex(3);
    auto* form3 = resultWindow("FORM3", {}, {});
    w->s.windows.FORM3_OBJECT = form3;

    platform::dialogScript().answers = {platform::Answer::Yes};
    platform::Event e;
    windows::main::filecmd::FORM2_QUERYCLOSE(*w, f, e);

    // The close event is cancelled after Yes as well as after No; the answer decides only whether
    // the handler stores and clears the windows itself.
    EXPECT_TRUE(e.cancel);
    // Asserted, not just expected, because the next check dereferences the last message.
    ASSERT_EQ(titles(), std::vector<std::string>{"can not end"});
    EXPECT_EQ(lastMessage()->text,
              "ここでは終了できません。  　     \r\n(メイン画面で終了して下さい。)　　　　　　\r\n\r\n"
              "終了しますか？            ");
    // In entry order the sources are EDIT20, EDIT18, COMBO2, EDIT19, COMBO3, EDIT22, COMBO4 and
    // EDIT17. The empty EDIT18 and the "abc" of EDIT22 both become "0.50", since two decimal
    // places are set.
    const std::vector<std::string> stored = entries(s.settings, E::GRAPH_DIFF_X_MIN, E::GRAPH_TITLE);
    EXPECT_EQ(stored, (std::vector<std::string>{"10", "0.50", "2", "-2", "-1", "0.50", "3", "Chart title"}));
    // The replaced interval must also reach the box and its record, so that screen, record and
    // settings agree.
    EXPECT_EQ(f.control("EDIT18").text(), "0.50");
    EXPECT_EQ(scales.difference[ScaleBox::XInterval].text, "0.50");
    EXPECT_EQ(s.settings.MAIN_DIVISIONS, "3");

    const auto vsc = files::readSettingsFile(path("DATA_F/abc.VSC"));
    ASSERT_TRUE(vsc.found);
    EXPECT_EQ(vsc.fields[F::AXIS_X_TITLE], "Method A");
    EXPECT_EQ(vsc.fields[F::MAIN_DIVISIONS], "3");
    EXPECT_EQ(vsc.fields[F::GRAPH_DIFF_X_INTERVAL], "0.50");
    EXPECT_EQ(vsc.fields[F::GRAPH_TITLE], "Chart title");
    EXPECT_EQ(vsc.fields[F::EVAL_DIFF_X_MIN], "kept");
    EXPECT_EQ(vsc.fields[F::LAMBDA_TEXT], "1.50");
    EXPECT_EQ(vsc.fields[F::PRECISION_LIMIT], "0.2");

    EXPECT_FALSE(w->s.windows.FORM2_OBJECT);
    EXPECT_FALSE(w->s.windows.FORM3_OBJECT);
    EXPECT_TRUE(w->windowEnabled());
    EXPECT_TRUE(w->isVisible());
}

TEST_F(CloseRequestTest, NoLeavesEverythingAsItWas)
{
    // An empty interval would turn into "0.50" on Yes, so finding it still empty shows that No
    // skips the zero rule too.
    form2->control("EDIT18").setText("");
    platform::dialogScript().answers = {platform::Answer::No};
    platform::Event e;
    windows::main::filecmd::FORM2_QUERYCLOSE(*w, *form2, e);
    EXPECT_TRUE(e.cancel);
    EXPECT_EQ(s.settings.SETTINGS[files::VscEntry::GRAPH_DIFF_X_INTERVAL], "");
    EXPECT_EQ(form2->control("EDIT18").text(), "");
    EXPECT_FALSE(exists(path("DATA_F/abc.VSC")));
    EXPECT_TRUE(w->s.windows.FORM2_OBJECT);
    EXPECT_FALSE(w->windowEnabled());
}

TEST_F(CloseRequestTest, EvaluationWindowStoresEntries31To40WithoutTheZeroRule)
{
    auto* form3 = resultWindow("FORM3", {"EDIT28", "EDIT29", "EDIT30", "EDIT31", "EDIT32", "EDIT33"},
                               {"COMBO5", "COMBO6", "COMBO7", "COMBO8"});
    w->s.windows.FORM3_OBJECT = form3;
    form3->control("EDIT28").setText("1");
    form3->control("EDIT29").setText("0");
    form3->control("EDIT30").setText("");
    form3->control("EDIT31").setText("4");
    form3->control("EDIT32").setText("5");
    form3->control("EDIT33").setText("6");
    form3->control("COMBO5").setIndex(0);
    form3->control("COMBO6").setIndex(1);
    form3->control("COMBO7").setIndex(-1);
    form3->control("COMBO8").setIndex(3);
    // Without a name the unnamed data set's side file takes the record.
    s.data.DATA_BASE_PATH.clear();

    platform::dialogScript().answers = {platform::Answer::Yes};
    platform::Event e;
    windows::main::filecmd::FORM3_QUERYCLOSE(*w, *form3, e);

    // The sources in entry order are EDIT28, EDIT29, COMBO5, EDIT30, COMBO6, EDIT31, EDIT32,
    // COMBO7, EDIT33 and COMBO8. The "0" of EDIT29 and the empty EDIT30 pass through as they are,
    // and "1" replaces the "kept" from the setup.
    const std::vector<std::string> stored = entries(s.settings, E::EVAL_DIFF_X_MIN, E::EVAL_RESID_Y_DIVISIONS);
    EXPECT_EQ(stored, (std::vector<std::string>{"1", "0", "0", "", "1", "4", "5", "-1", "6", "3"}));
    const auto vsc = files::readSettingsFile(path(".VSC"));
    ASSERT_TRUE(vsc.found);
    EXPECT_EQ(vsc.fields[F::EVAL_DIFF_X_INTERVAL], "0");
    EXPECT_EQ(vsc.fields[F::EVAL_RESID_Y_DIVISIONS], "3");
    EXPECT_FALSE(w->s.windows.FORM2_OBJECT);  // the hidden graph window goes too
    EXPECT_FALSE(w->s.windows.FORM3_OBJECT);
}
