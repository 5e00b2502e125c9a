/*
 * Runs the accuracy windows for tests on top of the shared application fixture, with their drawing
 * recorded instead of judged by eye. A test fills the session's pairs, calls openWithEvaluation,
 * then presses one of the two openers on `form3`, whose handler opens a level window through
 * openLevelWindow. What follows is read back from three places: the texts in `drawn`, the boxes in
 * the dialog script and the session's window pointers. `form3` is null until openWithEvaluation
 * has run, so a press on it must come after.
 */
#pragma once
// A main window with an evaluation window stand-in, the accuracy windows
// painting onto a recording canvas, and helpers that act on any window.
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include <memory>
#include <string>
#include <vector>

#include "windows/accuracy/accuracy_windows.h"
#include "windows/main/form/main_form.h"
#include "core/files/side_files.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "support/app_fixture.h"
#include "support/recorded_canvas.h"
#include "support/shown_boxes.h"

namespace korvel::testing {

using windows::accuracy::EvalWindowHooks;
using windows::accuracy::LevelWindow;
using windows::accuracy::openLevelWindow;
using windows::main::form::MainForm;

class AccuracyFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // The canvas is handed over by address and keeps recording across windows; a test that
        // opens a second one calls clearRecord first if old texts could pass for new ones.
        harness.drawOn(platform::CanvasStandIn::AccuracyWindows, &drawn);
    }
    void TearDown() override
    {
        // The handlers of `form3` hold references to the main window, so it goes before the base
        // takes down the rest.
        form3.reset();
        AppFixture::TearDown();
    }

    void putPairs(const std::vector<std::pair<double, double>>& pairs)
    {
        s.data.PAIR_COUNT = static_cast<int>(pairs.size());
        // Row 0 is a filler, since pairs count from 1: three pairs give PAIR_COUNT 3 and a table
        // of four rows.
        s.data.PAIR_TABLE.assign(1, {0, 0});
        for (auto [x, y] : pairs) s.data.PAIR_TABLE.push_back({x, y});
    }

    // The main window and an evaluation window stand-in carrying both openers.
    MainForm& openWithEvaluation()
    {
        MainForm& m = open();
        form3 = std::make_unique<platform::FormWindow>();
        QWidget* c = form3->clientWidget();
        c->setObjectName("FORM3");
        c->resize(1018, 740);
        for (const char* b : {"BUTTON72", "BUTTON36"}) {
            auto* button = new QPushButton(QString::fromLatin1(b), c);
            button->setObjectName(b);
            // The eighth character tells the two apart: '2' of BUTTON72, '6' of BUTTON36.
            button->setGeometry(b[7] == '2' ? QRect(10, 10, 100, 30) : QRect(120, 10, 100, 30));
        }
        form3->adoptForm();
        form3->show();
        s.windows.FORM3_OBJECT = form3.get();
        // A stand-in evaluation window: counted hooks in place of its scale
        // check and tidy-up.
        const EvalWindowHooks hooks{[this] { ++scaleChecks; }, [this] { ++tidyUps; }};
        platform::FormWindow& f3 = *form3;
        // Both handlers copy the hooks, but the copies count into the same two members.
        form3->on("BUTTON72_ON",
                  [&m, &f3, hooks] { openLevelWindow(m, f3, hooks, present::plot::AccuracyForm::Regression); });
        form3->on("BUTTON36_ON",
                  [&m, &f3, hooks] { openLevelWindow(m, f3, hooks, present::plot::AccuracyForm::Relation); });
        return m;
    }

    // Clicks a button of any window, as the user would.
    void press(platform::FormWindow& win, const std::string& name)
    {
        // The cast is unchecked: `name` must be a button's. A button that closes its window can
        // leave `win` dangling on return.
        static_cast<QAbstractButton*>(win.control(name).widget())->click();
        settle();
    }

    // Pastes text at the caret as the user would: Ctrl+V with it on the
    // clipboard (a change event follows).
    void pasteInto(platform::FormWindow& win, const std::string& name, const std::string& text)
    {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
        korvel::testing::userKey(win.control(name).widget(), Qt::Key_V, Qt::ControlModifier);
        settle();
    }

    std::string text(platform::FormWindow& win, const std::string& name) { return win.control(name).text(); }
    bool focusedOn(platform::FormWindow& win, const std::string& name)
    {
        // Qt's focusWidget answers for this window even while it is not the active one.
        return win.focusWidget() == win.control(name).widget();
    }
    bool windowHasFocus(platform::FormWindow& win) { return win.focusWidget() == win.clientWidget(); }

    platform::FormWindow* form6() { return s.windows.FORM6_OBJECT.data(); }
    // Null when no such window is open, which is how tests see a refusal or a close.
    LevelWindow* form7() { return dynamic_cast<LevelWindow*>(s.windows.FORM7_OBJECT.data()); }
    LevelWindow* form8() { return dynamic_cast<LevelWindow*>(s.windows.FORM8_OBJECT.data()); }

    // The last text drawn at (x, y), or nullptr.
    const platform::RecordingCanvas::Entry* textAt(double x, double y) const { return lastTextAt(drawn, x, y); }
    std::string textAtStr(double x, double y) const
    {
        const auto* e = textAt(x, y);
        return e ? e->op.text.toStdString() : std::string("(nothing)");
    }
    QRgb colourAt(double x, double y) const
    {
        const auto* e = textAt(x, y);
        // The fallback differs from the three colours below already in its alpha, so a missing
        // text cannot match them.
        return e ? e->op.outlineRgb : 0x12345678u;
    }
    bool drewText(const std::string& t) const
    {
        // Qualified because the member textAt hides the free function.
        return korvel::testing::textAt(drawn, QString::fromStdString(t)).has_value();
    }

    std::vector<std::string> shownTitles() const
    {
        std::vector<std::string> out;
        for (const auto& b : platform::dialogScript().shown) out.push_back(b.title);
        return out;
    }
    const platform::ShownBox& lastBox(const char* file = __builtin_FILE(), int line = __builtin_LINE()) const
    {
        // Passing the caller's file and line on makes a missing box fail at the test's line, not
        // here.
        return korvel::testing::lastShownBox({}, file, line);
    }
    int beeps() const { return platform::dialogScript().beeps; }

    files::TitleFields storedTitles() { return files::readTitleFile(s.hdiPath()).fields; }
    void storeTitles(const std::vector<files::TitleField>& f)
    {
        // Fields are numbered from 1 but read back from 0: field 34 stored here is
        // storedTitles()[33]. A failed assertion leaves only this helper, not the test.
        ASSERT_TRUE(files::updateTitleFields(s.hdiPath(), f).write);
    }

    static constexpr QRgb kBlue = 0xff0000ffu;
    static constexpr QRgb kGray = 0xff808080u;
    static constexpr QRgb kBlack = 0xff000000u;

    platform::RecordingCanvas drawn;
    std::unique_ptr<platform::FormWindow> form3;
    // Four refused presses of the regression opener count four scale checks and no tidy-up; the
    // tidy-up comes once a window opens.
    int scaleChecks = 0;
    int tidyUps = 0;
};

}  // namespace korvel::testing
