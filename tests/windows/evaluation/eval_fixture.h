#pragma once
// The evaluation window opened on a main window, from a stand-in graph
// window, with its run scripted: each call records what the run would find.
#include <QKeyEvent>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "windows/main/filecmd/file_support.h"
#include "windows/evaluation/boot.h"
#include "windows/evaluation/eval_form.h"
#include "windows/evaluation/eval_handlers.h"
#include "windows/evaluation/eval_open.h"
#include "core/files/side_files.h"
#include "support/app_fixture.h"

namespace korvel::testing {

using windows::evaluation::EvalForm;
using windows::evaluation::openEvalForm;
using windows::evaluation::openEvaluationWindow;

struct BootCall {
    int mode = -1;
    files::SettingsFields storedFields{};  // the side file as the run found it
    std::string edit35;
    std::string seika;
    bool busy = false;
    bool edit28Selected = false;  // the tidy-up has not run yet
};

class EvalFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        open();
        s.data.DATA_BASE_PATH = path("DATA_F/abc");
        s.data.DECIMAL_PLACES = 2;
        // The pairs each window's plots are drawn with, as the graph
        // window's pass and the evaluation run (scripted here) leave them
        // in their scales.
        s.graphWindow.scales.shown.difference.xHigh = 100;
        s.graphWindow.scales.shown.difference.yLargest = 10;
        diffScale().xHigh = 100;
        diffScale().yLargest = 10;
        residScale().xHigh = 100;
        residScale().yLargest = 10;
        form2 = std::make_unique<platform::FormWindow>();
        form2->clientWidget()->setObjectName("FORM2");
        form2->adoptForm();
        w->s.windows.FORM2_OBJECT = form2.get();
        form2->show();
        harness.runBoot([this](EvalForm& f) { return scriptedRun(f); });
    }
    void TearDown() override
    {
        windows::main::filecmd::unloadWindow(w->s.windows.FORM3_OBJECT);
        settle();
        w->s.windows.FORM2_OBJECT = nullptr;
        form2.reset();
        AppFixture::TearDown();
    }

    // The evaluation window's scales of its two plots, whose pairs bound
    // its boxes (a real run makes them for the pairs it draws).
    records::PlotScale& diffScale() { return s.evalWindow.scales.shown.difference; }
    records::PlotScale& residScale() { return s.evalWindow.scales.shown.residual; }

    // The side file the opening leaves: the given fields, the others empty.
    void writeSide(const std::vector<std::pair<files::VscField::Id, std::string>>& fields)
    {
        files::SettingsFields f{};
        for (const auto& [k, v] : fields) f[k] = v;
        ASSERT_TRUE(files::writeSettingsFile(path("DATA_F/abc.VSC"), f));
    }
    files::SettingsFields side() { return files::readSettingsFile(path("DATA_F/abc.VSC")).fields; }

    EvalForm& openEval()
    {
        openEvaluationWindow(*w, *form2);
        settle();
        EvalForm* f = openEvalForm(*w);
        if (!f) throw std::runtime_error("the evaluation window did not open");
        return *f;
    }

    // `text` in the scale box `box` as the program puts a value there: in
    // force, the program's.
    static void showInForce(EvalForm& f, const std::string& box, const std::string& text)
    {
        f.setText(box, text);
        records::PlotScale::Box* b = f.m.s.evalWindow.scales.shown.box(box);
        b->text = numeric::trim(text);
        b->typed = false;
    }

    // The accuracy openers usable and scales in every scale box that the
    // window's check accepts.
    static void readyTheOpeners(EvalForm& f)
    {
        for (const char* b : {"BUTTON36", "BUTTON72"}) f.control(b).setEnabled(true);
        for (auto [box, t] : {std::pair{"EDIT28", "10"},
                              {"EDIT29", "5"},
                              {"EDIT30", "2"},
                              {"EDIT31", "10"},
                              {"EDIT32", "5"},
                              {"EDIT33", "2"}})
            showInForce(f, box, t);
    }

    // Runs the handler as the platform raises it.
    void raise(EvalForm& f, const std::string& event)
    {
        f.fire(event);
        settle();
    }
    // A box's text as the user leaves it, then Enter (CR LF at the end).
    void enter(EvalForm& f, const std::string& box, const std::string& text)
    {
        f.setText(box, text + "\r\n");
        raise(f, box + "_CHANGE");
    }
    void typeKeys(EvalForm& f, const std::string& box, const std::string& keys)
    {
        QWidget* t = f.control(box).widget();
        for (QChar ch : QString::fromStdString(keys)) {
            const bool ret = ch == QLatin1Char('\n');
            const int key = ret ? int(Qt::Key_Return) : int(ch.toUpper().unicode());
            const QString txt = ret ? QString("\r") : QString(ch);
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, txt);
            QKeyEvent rel(QEvent::KeyRelease, key, Qt::NoModifier, txt);
            QApplication::sendEvent(t, &press);
            QApplication::sendEvent(t, &rel);
            settle();
        }
    }

    // The window in front, a click into `box`, everything in it selected
    // with Ctrl+A and `text` typed over it (the box emptied for an empty
    // text), left there without Enter: the user's pending edit.
    void leaveTyped(EvalForm& f, const std::string& box, const std::string& text)
    {
        if (!f.isVisible()) f.show();
        leaveAsUser(f, box, text);
    }
    std::vector<std::string> messageTitles() const
    {
        std::vector<std::string> t;
        for (const auto& b : platform::dialogScript().shown)
            if (b.kind == "message") t.push_back(b.title);
        return t;
    }
    static std::string readFile(const std::string& p)
    {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    bool scriptedRun(EvalForm& f)
    {
        BootCall c;
        c.mode = s.evalWindow.EVAL_REDRAW_ONLY;
        c.storedFields = side();
        c.edit35 = f.text("EDIT35");
        c.seika = readFile(path("SYS_F/SEIKA"));
        c.busy = f.cursor().shape() == Qt::WaitCursor;
        c.edit28Selected = !f.control("EDIT28").selectedText().empty();
        runs.push_back(c);
        if (closeOnRun) {
            // As the Z key does: the window goes and the graph window comes back.
            windows::main::filecmd::unloadWindow(w->s.windows.FORM3_OBJECT);
            form2->setWindowEnabled(true);
            form2->setTopMost(true);
            form2->show();
            return false;
        }
        return settledRun(f);
    }

    // What every completed run leaves on the window, without the drawing and
    // the resampling (the run itself has its own tests).
    bool settledRun(EvalForm& f)
    {
        if (s.outliers.EVAL_OUTLIERS_REMOVED) s.evalWindow.EVAL_REDRAW_ONLY = 0;
        s.outliers.EVAL_OUTLIERS_REMOVED = false;
        f.setWindowEnabled(true);
        f.setTopMost(true);
        platform::Control& back = f.control("BUTTON21");
        back.setText("RETURN");
        back.setEnabled(true);
        return true;
    }

    std::unique_ptr<platform::FormWindow> form2;
    std::vector<BootCall> runs;
    bool closeOnRun = false;
};

}  // namespace korvel::testing
