// The titles go into the data set's side file in code page 932: the micro
// sign a keyboard types is kept as the Greek μ the code page holds, in the
// box, the file and on paper; a character the code page cannot hold is
// refused with a word that names it, and the box keeps what was typed.
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTemporaryDir>

#include "core/files/file_io.h"
#include "present/file_text.h"
#include "support/look.h"
#include "support/user_input.h"
#include "windows/main/filecmd/file_fixture.h"

namespace {

using korvel::testing::FileFixture;
using platform::Answer;

const std::string kMicro = "\u00B5", kMu = "\u03BC";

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
    // where the focus is.
    void typeOver(const char* box, const std::string& keys)
    {
        korvel::testing::userClick(widget(box), QPoint(5, 5));
        ASSERT_TRUE(widget(box)->hasFocus()) << box;
        w->control(box).selectAll();
        ASSERT_TRUE(typeAtFocus(keys));
    }
    // The same with `text` pasted with Ctrl+V from the clipboard, then Enter.
    void pasteOver(const char* box, const std::string& text)
    {
        korvel::testing::userClick(widget(box), QPoint(5, 5));
        ASSERT_TRUE(widget(box)->hasFocus()) << box;
        w->control(box).selectAll();
        // A user's Ctrl+V reads the system's clipboard (the process's own
        // under the offscreen platform).
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
        korvel::testing::userKey(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        ASSERT_TRUE(typeAtFocus("\n"));
    }
    std::string sideFile() { return readFile(path("DATA_F/PLT.VSC")); }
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
    typeOver("EDIT6", "Résumé\n");
    const auto told = refusals();
    ASSERT_FALSE(told.empty());
    for (const auto* b : told) EXPECT_EQ(b->text, present::unheldCharacterText("é"));
    EXPECT_NE(told.front()->text.find("「é」(U+00E9)"), std::string::npos);
    // The box keeps what was typed, Enter's break out again; nothing is
    // taken: the display is as it was, and the side file holds the title as
    // it was typed before the refused character.
    EXPECT_EQ(w->text("EDIT6"), "Résumé");
    EXPECT_EQ(w->text("EDIT9"), "X-axis");
    EXPECT_EQ(sideFile().find('?'), std::string::npos);
    EXPECT_EQ(sideFile().rfind("\"R\",\"Y-axis\",", 0), 0u) << sideFile();
    // Another command that stores the settings and redraws (a decimals
    // choice) while the box holds it keeps that title and the box as typed;
    // the export refuses to write it.
    korvel::testing::userClick(widget("RADIO3"));
    settle();
    EXPECT_EQ(sideFile().find('?'), std::string::npos) << sideFile();
    EXPECT_EQ(sideFile().rfind("\"R\",\"Y-axis\",", 0), 0u) << sideFile();
    EXPECT_EQ(w->text("EDIT6"), "Résumé");
    EXPECT_EQ(w->text("EDIT9"), "R");
    harness.restartDialogs();
    korvel::testing::userClick(widget("BUTTON28"));
    settle();
    ASSERT_EQ(refusals().size(), 1u);
    EXPECT_EQ(refusals()[0]->text, present::unheldCharacterText("é"));

    // A paste of the same is refused alike.
    harness.restartDialogs();
    pasteOver("EDIT11", "Résumé");
    ASSERT_FALSE(refusals().empty());
    EXPECT_EQ(w->text("EDIT11"), "Résumé");
    EXPECT_EQ(w->text("EDIT14"), "Y-axis");

    // Mended, the title is taken.
    harness.restartDialogs();
    typeOver("EDIT6", "Resume\n");
    EXPECT_TRUE(refusals().empty());
    EXPECT_EQ(w->text("EDIT9"), "Resume");
    EXPECT_NE(sideFile().find("\"Resume\""), std::string::npos);
}

}  // namespace
