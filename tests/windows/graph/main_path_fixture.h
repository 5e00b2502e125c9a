#pragma once
// The graph window reached as a user reaches it: a data file opened with the
// main window's OPEN, then GRAPH, every button pressed with the mouse.
#include <QApplication>

#include <fstream>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/files/fixed_record_file.h"
#include "platform/canvas.h"
#include "platform/canvas_stand_in.h"
#include "support/app_fixture.h"
#include "support/user_input.h"
#include "windows/graph/graph_window.h"

namespace korvel::testing {

class MainPathFixture : public AppFixture {
public:
    static constexpr const char* kOutOfRangeRefusal = "値が許される範囲を超えています。   ";

    using AppFixture::settle;

    // The refusals of a value out of range shown since the dialogs were last
    // restarted.
    static int refusals()
    {
        int n = 0;
        for (const auto& b : platform::dialogScript().shown) n += b.text == kOutOfRangeRefusal;
        return n;
    }

    // A click on `button`, the message boxes it brings answered in turn.
    void press(platform::FormWindow& window, const char* button, std::initializer_list<platform::Answer> answers = {})
    {
        platform::dialogScript().answers = answers;
        userClick(window.control(button).widget());
        settle();
        platform::dialogScript().answers.clear();
    }

    // `bytes` written as DATA_F/`name` and opened with OPEN.
    void openFile(const std::string& name, const std::string& bytes)
    {
        const std::string file = path("DATA_F/" + name);
        std::ofstream(file, std::ios::binary) << bytes;
        platform::dialogScript().files = {file};
        press(*w, "BUTTON2");
        ASSERT_EQ(s.data.DATA_FILE_PATH, file);
    }

    // The main window opened and in front, the graph window's precision and
    // the evaluation window's accuracy switched off.
    void openWithEvaluationsOff()
    {
        ASSERT_TRUE(files::OptionFile::write(s.sysFile("SEIMI"), "0"));
        ASSERT_TRUE(files::OptionFile::write(s.sysFile("SEIKA"), "0"));
        open();
        inFront();
    }

    // A click on a check box.
    static void tick(platform::FormWindow& f, const char* box)
    {
        userClick(f.control(box).widget(), QPoint(8, 8));
        settle();
    }

    // Each box answered by its title (the boxes of other titles as the
    // script goes on).
    static void answerByTitle(std::vector<std::pair<std::string, platform::Answer>> byTitle)
    {
        platform::dialogScript().whileShown = [byTitle](const platform::ShownBox& b) {
            for (const auto& [title, answer] : byTitle)
                if (b.title == title) {
                    platform::dialogScript().answers.push_front(answer);
                    return;
                }
        };
    }

    // 測定法の比較実験評価, はい: the evaluation window, active.
    platform::FormWindow& evaluation(windows::graph::GraphForm& g)
    {
        press(g, "BUTTON20", {platform::Answer::Yes, platform::Answer::Yes});
        platform::FormWindow* e = s.windows.FORM3_OBJECT.data();
        if (!e || !e->isVisible()) {
            std::string titles;
            for (const platform::ShownBox& b : platform::dialogScript().shown) titles += b.title + ": " + b.text + "\n";
            throw std::runtime_error("no evaluation window; boxes shown:\n" + titles);
        }
        QApplication::setActiveWindow(e);
        settle();
        return *e;
    }

    // GRAPH; the graph window that came up, active. Its opening refuses no
    // value nobody typed: a refusal there fails the test that opens it,
    // whatever it does with the boxes shown after.
    windows::graph::GraphForm& graphWindow()
    {
        const size_t before = platform::dialogScript().shown.size();
        press(*w, "BUTTON4");
        for (size_t i = before; i < platform::dialogScript().shown.size(); ++i)
            if (platform::dialogScript().shown[i].text == kOutOfRangeRefusal)
                ADD_FAILURE() << "GRAPH refused a value nobody typed";
        windows::graph::GraphForm* g = windows::graph::graphForm(*w);
        if (!g || !g->isVisible()) throw std::runtime_error("no graph window");
        QApplication::setActiveWindow(g);
        settle();
        return *g;
    }
};

// The main window opened with the graph window's precision and the
// evaluation window's accuracy off, the graph window's drawings recorded.
class RecordedGraphFixture : public MainPathFixture {
protected:
    void SetUp() override
    {
        MainPathFixture::SetUp();
        openWithEvaluationsOff();
        harness.drawOn(platform::CanvasStandIn::GraphPasses, &drawn);
    }
    void TearDown() override
    {
        harness.drawOn(platform::CanvasStandIn::GraphPasses, nullptr);
        MainPathFixture::TearDown();
    }

public:
    platform::RecordingCanvas drawn;
};

}  // namespace korvel::testing
