// The titles go into the data set's side file in code page 932: the micro
// sign a keyboard types is kept as the Greek μ the code page holds, in the
// box, the file and on paper; a character the code page cannot hold stays
// in the box as typed, and is refused with a word that names it at the
// title's Enter or the window's next command, never at its key. The title
// in force is the one last stored, by Enter or by the keys typed before the
// refused character.
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <initializer_list>
#include <ostream>
#include <tuple>

#include "core/files/file_io.h"
#include "core/files/side_files.h"
#include "core/numeric/text.h"
#include "present/file_text.h"
#include "present/plot/monitor_plot.h"
#include "support/look.h"
#include "support/recorded_canvas.h"
#include "support/user_input.h"
#include "windows/main/calc/monitor.h"
#include "windows/main/filecmd/file_fixture.h"

namespace {

using korvel::testing::FileFixture;
using platform::Answer;

const std::string kMicro = "\u00B5", kMu = "\u03BC";

// An act that stores the settings and redraws, done by the user while a
// title box holds a text the files cannot hold.
enum class Act { DecimalsButton, DivisionsList, CommitInTheOtherBox, NewDataAnsweredNo, Update, Calculate };

class TitleChars : public FileFixture {
protected:
    void SetUp() override
    {
        FileFixture::SetUp();
        open();
        inFront();
        writeFile(csv, "1,2\r\n3,4\r\n5,7\r\n");
        platform::dialogScript().answers = {Answer::Yes, Answer::Yes, Answer::Yes};
        openFile(csv);
        platform::dialogScript().answers.clear();
        harness.restartDialogs();
    }

    // A click into the box, everything in it selected, then `keys` typed
    // where the focus is; `answering`: by a user who answers each refusal
    // and types on.
    void typeOver(const char* box, const std::string& keys, bool answering = false)
    {
        korvel::testing::userClick(widget(box), QPoint(5, 5));
        ASSERT_TRUE(widget(box)->hasFocus()) << box;
        w->control(box).selectAll();
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        typeKeys(QApplication::focusWidget(), keys, answering);
    }
    // The same with `text` pasted with Ctrl+V from the clipboard, then Enter
    // unless `enter` is false.
    void pasteOver(const char* box, const std::string& text, bool enter = true)
    {
        korvel::testing::userClick(widget(box), QPoint(5, 5));
        ASSERT_TRUE(widget(box)->hasFocus()) << box;
        w->control(box).selectAll();
        // A user's Ctrl+V reads the system's clipboard (the process's own
        // under the offscreen platform).
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
        korvel::testing::userKey(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        settle();
        if (enter) {
            ASSERT_TRUE(typeAtFocus("\n"));
        }
    }
    void act(Act a)
    {
        switch (a) {
        case Act::DecimalsButton:
            korvel::testing::userClick(widget("RADIO3"));
            settle();
            break;
        case Act::DivisionsList: {
            auto* combo = static_cast<QComboBox*>(widget("COMBO1"));
            const int before = combo->currentIndex();
            korvel::testing::userPickNext(combo);
            settle();
            ASSERT_NE(combo->currentIndex(), before);
            break;
        }
        case Act::CommitInTheOtherBox: typeOver("EDIT6", "Method Y\n"); break;
        case Act::NewDataAnsweredNo:
            platform::dialogScript().answers = {Answer::No};
            korvel::testing::userClick(widget("BUTTON11"));
            settle();
            ASSERT_NE(message("データ入力・新規"), nullptr);
            break;
        case Act::Update:
            korvel::testing::userClick(widget("BUTTON6"));
            settle();
            break;
        case Act::Calculate:
            platform::dialogScript().answers = {Answer::Yes};
            korvel::testing::userClick(widget("BUTTON1"));
            settle();
            break;
        }
    }
    std::string sideFile() { return readFile(path("DATA_F/PLT.VSC")); }
    // OPEN clicked, the file chosen in its dialog, every question answered Yes.
    void clickOpen(const std::string& file)
    {
        platform::dialogScript().files = {file};
        platform::dialogScript().answers = {Answer::Yes, Answer::Yes, Answer::Yes};
        korvel::testing::userClick(widget("BUTTON2"));
        settle();
        platform::dialogScript().answers.clear();
    }
    // Eight pairs opened and calculated (計算 answered はい).
    void openEightCalculated()
    {
        const std::string eight = path("DATA_F/EIGHT.CSV");
        writeFile(eight, "1.0,1.1\r\n2.0,2.1\r\n3.0,2.9\r\n4.0,4.2\r\n5.0,4.9\r\n6.0,6.1\r\n7.0,7.2\r\n8.0,8.1\r\n");
        clickOpen(eight);
        platform::dialogScript().answers = {Answer::Yes};
        korvel::testing::userClick(widget("BUTTON1"));
        settle();
    }
    // SAVE clicked, the file named in its dialog.
    void clickSave(const std::string& file)
    {
        platform::dialogScript().files = {file};
        korvel::testing::userClick(widget("BUTTON3"));
        settle();
    }
    std::vector<const platform::ShownBox*> refusals()
    {
        std::vector<const platform::ShownBox*> r;
        for (const auto& b : platform::dialogScript().shown)
            if (b.kind == "message" && b.title == "BAD DATA") r.push_back(&b);
        return r;
    }
    // The results sheet printed to PDF, read back as text.
    QString printedSheet()
    {
        const std::string pdf = out.filePath("sheet.pdf").toStdString();
        harness.printToPdf(pdf);
        platform::dialogScript().answers = {Answer::No};
        korvel::testing::userClick(widget("BUTTON52"));
        settle();
        harness.printToPdf({});
        return korvel::testing::pdfText(pdf);
    }

    const std::string csv = path("DATA_F/PLT.CSV");
    QTemporaryDir out;
};

TEST_F(TitleChars, TheMicroSignTypedOrPastedIsTheGreekMuInTheBoxTheFileAndOnPaper)
{
    const std::string x = "血小板数 A法 (/" + kMicro + "L)", y = "血小板数 B法 (" + kMicro + "mol/L)";
    typeOver("EDIT6", x + "\n");
    pasteOver("EDIT11", y);
    EXPECT_TRUE(refusals().empty()) << refusals().front()->text;

    const std::string xHeld = "血小板数 A法 (/" + kMu + "L)", yHeld = "血小板数 B法 (" + kMu + "mol/L)";
    EXPECT_EQ(w->text("EDIT6"), xHeld);
    EXPECT_EQ(w->text("EDIT9"), xHeld);
    EXPECT_EQ(w->text("EDIT11"), yHeld);
    EXPECT_EQ(w->text("EDIT14"), yHeld);
    const std::string bytes = sideFile();
    EXPECT_EQ(bytes.find('?'), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("\"" + files::encodeText(xHeld) + "\",\"" + files::encodeText(yHeld) + "\""),
              std::string::npos);
    EXPECT_NE(bytes.find("\x83\xCA"), std::string::npos);  // μ in code page 932

    const QString sheet = printedSheet();
    EXPECT_TRUE(sheet.contains(QString::fromStdString(xHeld + " vs " + yHeld))) << sheet.toStdString();
    EXPECT_FALSE(sheet.contains(QStringLiteral("?L")));
}

TEST_F(TitleChars, ACharacterTheFileCannotHoldIsRefusedByNameAndKeptInTheBox)
{
    // No key tells it; its Enter does, once.
    typeOver("EDIT6", "Résumé\n");
    const auto told = refusals();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told.front()->text, present::unheldCharacterText("é"));
    EXPECT_NE(told.front()->text.find("「é」(U+00E9)"), std::string::npos);
    EXPECT_EQ(QApplication::focusWidget(), widget("EDIT6")) << "the focus stays for the text to be mended";
    // The box keeps what was typed, Enter's break out again; nothing of the
    // refused text is taken: the side file holds the title in force, the R
    // its key stored before the refused character.
    EXPECT_EQ(w->text("EDIT6"), "Résumé");
    EXPECT_EQ(sideFile().find('?'), std::string::npos);
    EXPECT_EQ(sideFile().rfind("\"R\",\"Y-axis\",", 0), 0u) << sideFile();
    // Another command that stores the settings and redraws (a decimals
    // choice) while the box holds it keeps that title and the box as typed,
    // and does not tell it again; nor does the export, which writes the
    // title in force, as the save does.
    korvel::testing::userClick(widget("RADIO3"));
    settle();
    EXPECT_EQ(refusals().size(), 1u);
    EXPECT_EQ(sideFile().find('?'), std::string::npos) << sideFile();
    EXPECT_EQ(sideFile().rfind("\"R\",\"Y-axis\",", 0), 0u) << sideFile();
    EXPECT_EQ(w->text("EDIT6"), "Résumé");
    EXPECT_EQ(w->text("EDIT9"), "R");
    harness.restartDialogs();
    platform::dialogScript().answers = {Answer::No};
    korvel::testing::userClick(widget("BUTTON28"));
    settle();
    EXPECT_TRUE(refusals().empty()) << refusals().front()->text;
    EXPECT_NE(message("EXPORT TO EXCEL"), nullptr) << "the export ended at the title told before";

    // A paste of the same is refused alike, and nothing of it is in force.
    harness.restartDialogs();
    pasteOver("EDIT11", "Résumé");
    ASSERT_FALSE(refusals().empty());
    EXPECT_EQ(w->text("EDIT11"), "Résumé");
    EXPECT_EQ(w->text("EDIT14"), "Y-axis");
    EXPECT_EQ(sideFile().rfind("\"R\",\"Y-axis\",", 0), 0u) << sideFile();

    // Typed over the refused text, a refused character is the keys' to be
    // told again: not at its key, but once at the next command.
    harness.restartDialogs();
    typeOver("EDIT11", "é");
    EXPECT_TRUE(refusals().empty());
    korvel::testing::userClick(widget("BUTTON6"));
    settle();
    ASSERT_EQ(refusals().size(), 1u);
    EXPECT_EQ(refusals()[0]->text, present::unheldCharacterText("é"));
    korvel::testing::userClick(widget("BUTTON6"));
    settle();
    EXPECT_EQ(refusals().size(), 1u);
    // The export's gate tells it once where it was typed again, and the
    // export goes on to its question, as after a title told before.
    for (const bool typedAgain : {true, false}) {
        harness.restartDialogs();
        if (typedAgain) typeOver("EDIT6", "Naé");
        platform::dialogScript().answers = {Answer::No};
        korvel::testing::userClick(widget("BUTTON28"));
        settle();
        EXPECT_EQ(refusals().size(), typedAgain ? 1u : 0u) << (typedAgain ? "typed again" : "told before");
        EXPECT_NE(message("EXPORT TO EXCEL"), nullptr) << (typedAgain ? "typed again" : "told before");
    }

    // Mended, the title is taken.
    harness.restartDialogs();
    typeOver("EDIT6", "Resume\n");
    EXPECT_TRUE(refusals().empty());
    EXPECT_EQ(w->text("EDIT9"), "Resume");
    EXPECT_NE(sideFile().find("\"Resume\""), std::string::npos);
}

// The input method commits what the user converted, as keys do: no commit
// tells of a refused character, whatever it puts in; the Enter after them
// tells the first one the box holds, once.
TEST_F(TitleChars, AnInputMethodsCommitIsToldAtTheEnterNotAtTheCommit)
{
    const auto commit = [](const std::string& text) {
        QInputMethodEvent e;
        e.setCommitString(QString::fromStdString(text));
        QApplication::sendEvent(QApplication::focusWidget(), &e);
        settle();
    };
    typeOver("EDIT11", "é");
    commit(" 濃度");
    EXPECT_TRUE(refusals().empty());
    EXPECT_EQ(w->text("EDIT11"), "é 濃度");

    korvel::testing::userKey(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    commit("ü é");
    EXPECT_TRUE(refusals().empty());
    EXPECT_EQ(w->text("EDIT11"), "ü é");
    ASSERT_TRUE(typeAtFocus("\n"));
    ASSERT_EQ(refusals().size(), 1u);
    EXPECT_EQ(refusals()[0]->text, present::unheldCharacterText("ü"));
    EXPECT_EQ(w->text("EDIT11"), "ü é");
}

// What the user sees of both titles: each box, its heading over the list,
// the title the monitor plot draws, and the two fields of the side file.
struct TitlesSeen {
    std::string xBox, xHeading, xPlot, yBox, yHeading, yPlot, stored;
};

struct ActAfterRefusal {
    const char* name;
    const char* refusedBox;
    std::string refusedText;  // typed into that box, Enter or not
    Act act;
    std::string storedAtRefusal;  // the titles in the side file once refused
    TitlesSeen seen;
};

class TitleInForce : public TitleChars, public ::testing::WithParamInterface<ActAfterRefusal> {
public:
    TitlesSeen seen()
    {
        const present::plot::MonitorInput plot =
            windows::main::calc::monitorInput(*w, windows::main::calc::MonitorSource::Redraw);
        const std::string bytes = readFile(path("DATA_F/THREE.VSC"));
        return {w->text("EDIT6"),
                w->text("EDIT9"),
                plot.xTitle,
                w->text("EDIT11"),
                w->text("EDIT14"),
                plot.yTitle,
                bytes.substr(0, bytes.find(",\"", bytes.find(',') + 1))};
    }
};

void PrintTo(const ActAfterRefusal& a, std::ostream* o) { *o << a.name; }

std::ostream& operator<<(std::ostream& o, const TitlesSeen& t)
{
    return o << "X " << t.xBox << " | " << t.xHeading << " | " << t.xPlot << "; Y " << t.yBox << " | " << t.yHeading
             << " | " << t.yPlot << "; file " << t.stored;
}
bool operator==(const TitlesSeen& a, const TitlesSeen& b)
{
    return std::tie(a.xBox, a.xHeading, a.xPlot, a.yBox, a.yHeading, a.yPlot, a.stored) ==
           std::tie(b.xBox, b.xHeading, b.xPlot, b.yBox, b.yHeading, b.yPlot, b.stored);
}

const ActAfterRefusal kActsAfterRefusal[] = {
    {"DecimalsButton",
     "EDIT6",
     "Résumé\n",
     Act::DecimalsButton,
     "\"R\",\"Y-axis\"",
     {"Résumé", "R", "R", "Y-axis", "Y-axis", "Y-axis", "\"R\",\"Y-axis\""}},
    {"DivisionsList",
     "EDIT6",
     "Résumé\n",
     Act::DivisionsList,
     "\"R\",\"Y-axis\"",
     {"Résumé", "R", "R", "Y-axis", "Y-axis", "Y-axis", "\"R\",\"Y-axis\""}},
    {"ACommitInTheOtherBox",
     "EDIT11",
     "Naé",
     Act::CommitInTheOtherBox,
     "\"X-axis\",\"Na\"",
     {"Method Y", "Method Y", "Method Y", "Naé", "Na", "Na", "\"Method Y\",\"Na\""}},
};

// While a title box holds a text the files cannot hold, the title in force
// is the one last stored, the keys typed before the refused character
// among them, whatever the user does meanwhile: nothing of the refused text
// is taken, on the headings, the plot, the side file, or in the data set
// saved and opened again.
TEST_P(TitleInForce, ARefusedTitleLeavesTheTitleLastCommittedInForce)
{
    const ActAfterRefusal& a = GetParam();
    const std::string three = path("DATA_F/THREE.CSV");
    writeFile(three, "11.1,21.4\r\n12.5,23.8\r\n13.2,26.1\r\n");
    clickOpen(three);
    ASSERT_EQ(s.data.DATA_FILE_PATH, three);
    ASSERT_EQ(w->control("LIST1").count(), 3);

    harness.restartDialogs();
    typeOver(a.refusedBox, a.refusedText);
    // Its Enter tells it; left without one, the act's gate does, once.
    const bool entered = a.refusedText.ends_with("\n");
    EXPECT_EQ(refusals().size(), entered ? 1u : 0u);
    // Refused: the file holds what the keys before the refused character
    // stored.
    EXPECT_EQ(seen().stored, a.storedAtRefusal);

    act(a.act);
    ASSERT_EQ(refusals().size(), 1u);
    EXPECT_EQ(refusals()[0]->text, present::unheldCharacterText("é"));
    EXPECT_EQ(seen(), a.seen);

    // Saved under a new name and opened again, the data set has the titles
    // that were in force.
    const std::string saved = path("DATA_F/TITLE.CSV");
    clickSave(saved);
    ASSERT_TRUE(exists(saved));
    clickOpen(path("DATA_F/THREE.CSV"));
    clickOpen(saved);
    EXPECT_EQ(w->text("EDIT6"), a.seen.xHeading);
    EXPECT_EQ(w->text("EDIT9"), a.seen.xHeading);
    EXPECT_EQ(w->text("EDIT11"), a.seen.yHeading);
    EXPECT_EQ(w->text("EDIT14"), a.seen.yHeading);
}

INSTANTIATE_TEST_SUITE_P(Acts, TitleInForce, ::testing::ValuesIn(kActsAfterRefusal),
                         [](const auto& info) { return std::string(info.param.name); });

// The results sheet prints the titles in force: a title refused after the
// calculation is printed neither whole nor in part, and neither is it the
// graph window's chart title.
TEST_F(TitleChars, TheResultsSheetAndTheChartTitlePrintTheTitlesInForceNotARefusedOne)
{
    openEightCalculated();
    ASSERT_EQ(s.data.PAIR_COUNT, 8);

    harness.restartDialogs();
    typeOver("EDIT11", "Résumé\n", true);
    ASSERT_FALSE(refusals().empty());
    const QString sheet = printedSheet();
    EXPECT_TRUE(sheet.contains(QStringLiteral("X-axis vs R\n"))) << sheet.toStdString();
    EXPECT_FALSE(sheet.contains(QStringLiteral("Résumé")));
    EXPECT_FALSE(sheet.contains(QStringLiteral("vs Y-axis"))) << sheet.toStdString();

    korvel::testing::userClick(widget("BUTTON4"));
    settle();
    platform::FormWindow* graph = s.windows.FORM2_OBJECT.data();
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->control("EDIT17").text(), "相関性：X-axis vs R(Y)");
}

// How a title typed without Enter is left, or Enter.
enum class Leave { Click, ClickAnotherBox, Tab, Enter };
class TitleLeft : public TitleChars, public ::testing::WithParamInterface<Leave> {
public:
    void leave(Leave how)
    {
        switch (how) {
        case Leave::Click: korvel::testing::userClick(widget("EDIT34"), QPoint(5, 5)); break;
        case Leave::ClickAnotherBox: korvel::testing::userClick(widget("EDIT8"), QPoint(5, 5)); break;
        case Leave::Tab: korvel::testing::userKey(QApplication::focusWidget(), Qt::Key_Tab); break;
        case Leave::Enter: ASSERT_TRUE(typeAtFocus("\n")); break;
        }
        settle();
    }
    // The data printout to PDF, read back.
    QString printedData()
    {
        const std::string pdf = out.filePath("data.pdf").toStdString();
        harness.printToPdf(pdf);
        korvel::testing::userClick(widget("BUTTON5"));
        settle();
        harness.printToPdf({});
        return korvel::testing::pdfText(pdf);
    }
};

// Titles typed and left by a click, by Tab or by Enter are the titles in
// force, and a character refused after them takes nothing from them: both
// printouts, the side file, SAVE and the OPEN of what was saved keep them.
TEST_P(TitleLeft, ATitleLeftInForceOutlastsARefusedCharacter)
{
    openEightCalculated();
    ASSERT_EQ(s.data.PAIR_COUNT, 8);
    harness.restartDialogs();
    typeOver("EDIT6", "PLT");
    leave(GetParam());
    typeOver("EDIT11", "PLT B");
    leave(GetParam());
    ASSERT_TRUE(refusals().empty()) << refusals().front()->text;

    korvel::testing::userClick(widget("EDIT11"), QPoint(5, 5));
    ASSERT_TRUE(widget("EDIT11")->hasFocus());
    korvel::testing::userKey(QApplication::focusWidget(), Qt::Key_End);
    ASSERT_TRUE(typeAtFocus("é"));
    EXPECT_TRUE(refusals().empty());
    EXPECT_EQ(w->text("EDIT11"), "PLT Bé");
    // 更新 tells it, once: the printers and SAVE after it do not again.
    korvel::testing::userClick(widget("BUTTON6"));
    settle();
    ASSERT_EQ(refusals().size(), 1u);

    const files::SettingsRead side = files::readSettingsFile(path("DATA_F/EIGHT.VSC"));
    ASSERT_TRUE(side.found);
    EXPECT_EQ(side.fields[files::VscField::AXIS_X_TITLE], "PLT");
    EXPECT_EQ(side.fields[files::VscField::AXIS_Y_TITLE], "PLT B");
    EXPECT_TRUE(printedSheet().contains(QStringLiteral("PLT vs PLT B")));
    EXPECT_TRUE(printedData().contains(QStringLiteral("PLT vs PLT B")));
    const std::string saved = path("DATA_F/SAVED.CSV");
    clickSave(saved);
    ASSERT_TRUE(exists(saved));
    const files::SettingsRead savedSide = files::readSettingsFile(path("DATA_F/SAVED.VSC"));
    EXPECT_EQ(savedSide.fields[files::VscField::AXIS_X_TITLE], "PLT");
    EXPECT_EQ(savedSide.fields[files::VscField::AXIS_Y_TITLE], "PLT B");
    EXPECT_EQ(refusals().size(), 1u);
    clickOpen(saved);
    EXPECT_EQ(s.data.DATA_FILE_PATH, saved);
    EXPECT_EQ(w->text("EDIT6"), "PLT");
    EXPECT_EQ(w->text("EDIT11"), "PLT B");
}

// A refused character typed or pasted over a title whose text begins with it
// (or holds it where the keys before it stand alike, or is that very text)
// is the keys' to be told again, as over any other text: nothing at its key
// nor where the box is left by a click or Tab; its Enter, or else the next
// command, tells it once. The title in force stays the one before, on the
// heading, in the side file and on the results sheet.
TEST_P(TitleLeft, ARefusedCharacterTypedOverTheSameIsToldAtTheGate)
{
    enum class Put { Keys, Paste };
    struct Row {
        const char* box;
        std::string text, upToRefused;  // put in up to the refused character, then the rest
        const char* field;              // the title in force, in the side file
        Put put = Put::Keys;
    };
    const Row rows[] = {
        {"EDIT6", "é first", "é", "X-axis"},
        {"EDIT11", "Na é K", "Na é", "Na"},
        // The text after the key is the text before it.
        {"EDIT6", "é", "é", "X-axis"},
        {"EDIT6", "é", "é", "X-axis", Put::Paste},
        {"EDIT6", "é first", "é first", "X-axis", Put::Paste},
        {"EDIT11", "Na é K", "Na é K", "Na", Put::Paste},
    };
    openEightCalculated();
    ASSERT_EQ(s.data.PAIR_COUNT, 8);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        harness.restartDialogs();
        typeOver(r.box, r.text + "\n");
        ASSERT_EQ(refusals().size(), 1u);
        ASSERT_EQ(w->text(r.box), r.text);

        const bool isX = std::string(r.box) == "EDIT6";
        const char* heading = isX ? "EDIT9" : "EDIT14";
        const std::string eightSide = path("DATA_F/EIGHT.VSC");
        const std::string headingBefore = w->text(heading), sideBefore = readFile(eightSide);
        harness.restartDialogs();
        if (r.put == Put::Paste) pasteOver(r.box, r.upToRefused, false);
        else typeOver(r.box, r.upToRefused);
        ASSERT_TRUE(typeAtFocus(r.text.substr(r.upToRefused.size())));
        leave(GetParam());
        EXPECT_EQ(refusals().size(), GetParam() == Leave::Enter ? 1u : 0u);
        EXPECT_EQ(readFile(eightSide), sideBefore);
        korvel::testing::userClick(widget("BUTTON6"));
        settle();
        ASSERT_EQ(refusals().size(), 1u);
        EXPECT_EQ(refusals()[0]->text, present::unheldCharacterText("é"));
        EXPECT_EQ(w->text(r.box), r.text);
        EXPECT_EQ(w->text(heading), headingBefore);
        const files::SettingsRead side = files::readSettingsFile(eightSide);
        ASSERT_TRUE(side.found);
        EXPECT_EQ(side.fields[isX ? files::VscField::AXIS_X_TITLE : files::VscField::AXIS_Y_TITLE], r.field);
        const std::string vs =
            side.fields[files::VscField::AXIS_X_TITLE] + " vs " + side.fields[files::VscField::AXIS_Y_TITLE] + "\n";
        const QString sheet = printedSheet();
        EXPECT_TRUE(sheet.contains(QString::fromStdString(vs))) << sheet.toStdString();
        EXPECT_FALSE(sheet.contains(QString::fromStdString(r.text))) << sheet.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, TitleLeft,
                         ::testing::Values(Leave::Click, Leave::ClickAnotherBox, Leave::Tab, Leave::Enter),
                         [](const auto& info) {
                             switch (info.param) {
                             case Leave::Click: return "Click";
                             case Leave::ClickAnotherBox: return "ClickAnotherBox";
                             case Leave::Tab: return "Tab";
                             case Leave::Enter: return "Enter";
                             }
                             return "?";
                         });

// The X and Y titles one reader shows.
struct ReadTitles {
    std::string x, y;
    bool operator==(const ReadTitles&) const = default;
};
std::ostream& operator<<(std::ostream& o, const ReadTitles& t) { return o << t.x << " / " << t.y; }

// データ入力・新規 answered いいえ keeps the data set, and with it the title
// last committed, on the headings over the list and for every reader.
struct TitleBeforeNo {
    const char* name;
    const char* box;
    const char* committed;
    const char* refused;  // typed after it with Enter and left in the box; none when null
    ReadTitles inForce;
};
const TitleBeforeNo kTitlesBeforeNo[] = {
    {"YTitle", "EDIT11", "Glucose", nullptr, {"X-axis", "Glucose"}},
    // The keys before the refused character store what they typed.
    {"YTitleWithARefusedTextLeft", "EDIT11", "Glucose", "Na é K", {"X-axis", "Na"}},
    {"XTitle", "EDIT6", "Albumin", nullptr, {"Albumin", "Y-axis"}},
    {"XTitleWithARefusedTextLeft", "EDIT6", "Albumin", "Naé", {"Na", "Y-axis"}},
};

enum class TitleReader { DataPrintout, ResultsPrintout, SideFileSaved, OpenOfTheSaved, MonitorPlot, GraphWindow };
const TitleReader kTitleReaders[] = {TitleReader::DataPrintout,  TitleReader::ResultsPrintout,
                                     TitleReader::SideFileSaved, TitleReader::OpenOfTheSaved,
                                     TitleReader::MonitorPlot,   TitleReader::GraphWindow};
const char* nameOf(TitleReader r)
{
    switch (r) {
    case TitleReader::DataPrintout: return "DataPrintout";
    case TitleReader::ResultsPrintout: return "ResultsPrintout";
    case TitleReader::SideFileSaved: return "SideFileSaved";
    case TitleReader::OpenOfTheSaved: return "OpenOfTheSaved";
    case TitleReader::MonitorPlot: return "MonitorPlot";
    case TitleReader::GraphWindow: return "GraphWindow";
    }
    return "?";
}
void PrintTo(const TitleBeforeNo& t, std::ostream* o) { *o << t.name; }
void PrintTo(TitleReader r, std::ostream* o) { *o << nameOf(r); }

// "<x> vs <y>" read back, a mark of a title not the default after it cut off.
ReadTitles titlesOfVs(const QString& line, const QString& xMark = {}, const QString& yMark = {})
{
    const qsizetype vs = line.indexOf(QStringLiteral(" vs "));
    if (vs < 0) return {"<no vs in " + line.toStdString() + ">", ""};
    QString x = line.left(vs).trimmed(), y = line.mid(vs + 4).trimmed();
    if (!xMark.isEmpty() && x.endsWith(xMark)) x.chop(xMark.size());
    if (!yMark.isEmpty() && y.endsWith(yMark)) y.chop(yMark.size());
    return {x.toStdString(), y.toStdString()};
}

class TitleThroughNo : public TitleChars,
                       public ::testing::WithParamInterface<std::tuple<TitleBeforeNo, TitleReader>> {
public:
    // Eight pairs opened and calculated, the title committed, the refused
    // text typed after it, then データ入力・新規 clicked and answered いいえ.
    void SetUp() override
    {
        TitleChars::SetUp();
        const TitleBeforeNo& t = std::get<0>(GetParam());
        openEightCalculated();
        ASSERT_EQ(s.data.PAIR_COUNT, 8);

        harness.restartDialogs();
        ASSERT_TRUE(enterAsUser(widget(t.box), t.committed));
        ASSERT_TRUE(refusals().empty()) << refusals().front()->text;
        if (t.refused) {
            ASSERT_TRUE(enterAsUser(widget(t.box), t.refused, true));
            ASSERT_FALSE(refusals().empty());
            ASSERT_EQ(w->text(t.box), t.refused);
        }

        harness.restartDialogs();
        platform::dialogScript().answers = {Answer::No};
        korvel::testing::userClick(widget("BUTTON11"));
        settle();
        ASSERT_NE(message("データ入力・新規"), nullptr);
        ASSERT_EQ(w->control("LIST1").count(), 8);
        // The headings over the list show the titles in force.
        EXPECT_EQ(w->text("EDIT9"), t.inForce.x);
        EXPECT_EQ(w->text("EDIT14"), t.inForce.y);
        harness.restartDialogs();
    }

    ReadTitles read(TitleReader r)
    {
        switch (r) {
        case TitleReader::DataPrintout: return printed("BUTTON5", {});
        case TitleReader::ResultsPrintout: return printed("BUTTON52", {Answer::No});
        case TitleReader::SideFileSaved: {
            const files::SettingsRead f = files::readSettingsFile(saved());
            if (!f.found) return {"<no side file>", ""};
            return {numeric::trim(f.fields[files::VscField::AXIS_X_TITLE]),
                    numeric::trim(f.fields[files::VscField::AXIS_Y_TITLE])};
        }
        case TitleReader::OpenOfTheSaved: {
            saved();
            clickOpen(path("DATA_F/SAVED.CSV"));
            EXPECT_EQ(s.data.DATA_FILE_PATH, path("DATA_F/SAVED.CSV"));
            EXPECT_EQ(w->text("EDIT9"), w->text("EDIT6"));
            EXPECT_EQ(w->text("EDIT14"), w->text("EDIT11"));
            return {w->text("EDIT6"), w->text("EDIT11")};
        }
        case TitleReader::MonitorPlot: {
            platform::RecordingCanvas drawn;
            present::plot::drawMonitorPlot(
                drawn, windows::main::calc::monitorInput(*w, windows::main::calc::MonitorSource::Redraw));
            const auto title = [&](const QString& prefix) {
                const auto* e = korvel::testing::textStarting(drawn, prefix);
                return e ? e->op.text.mid(prefix.size()).trimmed().toStdString() : "<none>";
            };
            return {title(QStringLiteral("X : ")), title(QStringLiteral("Y : "))};
        }
        case TitleReader::GraphWindow: {
            korvel::testing::userClick(widget("BUTTON4"));
            settle();
            platform::FormWindow* graph = s.windows.FORM2_OBJECT.data();
            if (!graph) return {"<no graph window>", ""};
            // The scatter plot draws its axis titles from the record the
            // graph window opened with.
            const ReadTitles& inForce = std::get<0>(GetParam()).inForce;
            EXPECT_EQ(s.mainGraph.X_AXIS_TITLE, inForce.x);
            EXPECT_EQ(s.mainGraph.Y_AXIS_TITLE, inForce.y);
            const QString chart = QString::fromStdString(graph->control("EDIT17").text());
            if (!chart.startsWith(QStringLiteral("相関性：")))
                return {"<chart title " + chart.toStdString() + ">", ""};
            return titlesOfVs(chart.mid(4), QStringLiteral("(X)"), QStringLiteral("(Y)"));
        }
        }
        return {};
    }

private:
    // The printout of `button` to PDF, its correlation line read back.
    ReadTitles printed(const char* button, std::initializer_list<Answer> answers)
    {
        const std::string pdf = out.filePath("printout.pdf").toStdString();
        harness.printToPdf(pdf);
        platform::dialogScript().answers = answers;
        korvel::testing::userClick(widget(button));
        settle();
        harness.printToPdf({});
        for (const QString& line : korvel::testing::pdfText(pdf).split(QLatin1Char('\n')))
            if (line.contains(QStringLiteral(" vs "))) {
                const qsizetype colon = line.lastIndexOf(QStringLiteral("："));
                return titlesOfVs(colon < 0 ? line : line.mid(colon + 1));
            }
        return {"<no titles printed>", ""};
    }
    // SAVE under a new name; the side file it wrote.
    std::string saved()
    {
        const std::string csv = path("DATA_F/SAVED.CSV");
        clickSave(csv);
        EXPECT_TRUE(exists(csv));
        return path("DATA_F/SAVED.VSC");
    }
};

// Every reader of the titles takes the one last stored, the refused text in
// the box and the reset headings notwithstanding.
TEST_P(TitleThroughNo, EveryReaderTakesTheTitleLastCommitted)
{
    const auto& [t, reader] = GetParam();
    EXPECT_EQ(read(reader), t.inForce);
}

INSTANTIATE_TEST_SUITE_P(Readers, TitleThroughNo,
                         ::testing::Combine(::testing::ValuesIn(kTitlesBeforeNo), ::testing::ValuesIn(kTitleReaders)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + nameOf(std::get<1>(info.param));
                         });

// A command that redraws the headings over the list, given while the Y
// title box holds a text refused after 「Glucose」 was committed.
struct HeadingsAfter {
    const char* name;
    Act command;
    ReadTitles headings;
    // The Y title box after it: the refused text stays there to be mended.
    const char* yBox = "Na é K";
};
void PrintTo(const HeadingsAfter& h, std::ostream* o) { *o << h.name; }

class TitleHeadings : public TitleChars, public ::testing::WithParamInterface<HeadingsAfter> {};

// The headings show the titles in force after every command that redraws
// them, a cancelled one among them: never the refused text, nor a title
// from before any title was typed.
TEST_P(TitleHeadings, ShowTheTitlesInForceAfterARefusedCharacter)
{
    const HeadingsAfter& h = GetParam();
    openEightCalculated();
    ASSERT_EQ(s.data.PAIR_COUNT, 8);
    harness.restartDialogs();
    ASSERT_TRUE(enterAsUser(widget("EDIT11"), "Glucose"));
    ASSERT_TRUE(enterAsUser(widget("EDIT11"), "Na é K", true));
    ASSERT_FALSE(refusals().empty());

    harness.restartDialogs();
    act(h.command);
    EXPECT_EQ(w->control("LIST1").count(), 8);
    EXPECT_EQ(w->text("EDIT11"), h.yBox);
    EXPECT_EQ((ReadTitles{w->text("EDIT9"), w->text("EDIT14")}), h.headings);
}

const HeadingsAfter kHeadingsAfter[] = {
    {"NewDataAnsweredNo", Act::NewDataAnsweredNo, {"X-axis", "Na"}},
    {"Update", Act::Update, {"X-axis", "Na"}},
    {"DecimalsButton", Act::DecimalsButton, {"X-axis", "Na"}},
    {"DivisionsList", Act::DivisionsList, {"X-axis", "Na"}},
    {"CommitInTheOtherBox", Act::CommitInTheOtherBox, {"Method Y", "Na"}},
    {"Calculate", Act::Calculate, {"X-axis", "Na"}},
};

INSTANTIATE_TEST_SUITE_P(Commands, TitleHeadings, ::testing::ValuesIn(kHeadingsAfter),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
