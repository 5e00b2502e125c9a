#pragma once
// Fifty haemoglobin pairs opened and calculated, the titles 「Hb ref A」 and
// 「Hb new A」 committed with Enter, every act a user's; what the readers of
// the main window's titles show (the headings over the list, the monitor
// plot, the side file), and xdotool's keys for a title typed under a real X
// server.
#include <QImage>
#include <QString>

#include <string>
#include <vector>

#include "core/files/side_files.h"
#include "present/file_text.h"
#include "present/plot/monitor_plot.h"
#include "support/user_input.h"
#include "windows/graph/main_path_fixture.h"
#include "windows/main/calc/monitor.h"

namespace korvel::testing {

// 50 haemoglobin pairs in g/L, X 92 … 191.
inline std::string hbPairs()
{
    std::string text;
    for (int i = 0; i < 50; ++i) {
        const int x = 92 + 2 * i + i % 3 * 3 / 2;
        const int y = x + i % 5 - 2 + (i % 7 == 3 ? 4 : 0);
        text += std::to_string(x) + "," + std::to_string(y) + "\r\n";
    }
    return text;
}

class HbTitles : public MainPathFixture {
protected:
    using F = files::VscField;

    void openCommitted()
    {
        openWithEvaluationsOff();
        openFile("HB.CSV", hbPairs());
        press(*w, "BUTTON1", {platform::Answer::Yes});
        ASSERT_EQ(s.data.PAIR_COUNT, 50);
        harness.restartDialogs();
        ASSERT_TRUE(enterAsUser(widget("EDIT6"), "Hb ref A"));
        ASSERT_TRUE(enterAsUser(widget("EDIT11"), "Hb new A"));
        expectMainShows("Hb ref A", "Hb new A");
    }

    // The boxes told of é since the dialogs were last restarted.
    static int refusals()
    {
        int n = 0;
        for (const auto& b : platform::dialogScript().shown)
            n += b.title == "BAD DATA" && b.text == present::unheldCharacterText("é");
        return n;
    }
    std::string field(F::Id f) const { return files::readSettingsFile(s.vscPath()).fields[f]; }

    // The monitor plot as it stands in the main window, where it names its
    // axes, against the plot a redraw draws with these titles.
    bool monitorTitled(const std::string& x, const std::string& y)
    {
        present::plot::MonitorInput in =
            windows::main::calc::monitorInput(*w, windows::main::calc::MonitorSource::Redraw);
        in.xTitle = x;
        in.yTitle = y;
        QImage drawn = w->surface().copy();
        {
            platform::SurfaceCanvas c(drawn);
            present::plot::drawMonitorPlot(c, in);
            c.flush();
        }
        // The box, its border and both titles: all the redraw clears there.
        const QRect monitor(QPoint(818, 482), QPoint(1004, 652));
        return w->surface().copy(monitor) == drawn.copy(monitor);
    }

    // Every reader of the main window's titles shows `x` and `y`.
    void expectMainShows(const std::string& x, const std::string& y)
    {
        EXPECT_EQ(w->text("EDIT9"), x);
        EXPECT_EQ(w->text("EDIT14"), y);
        EXPECT_TRUE(monitorTitled(x, y)) << "the monitor plot does not name its axes " << x << " / " << y;
        EXPECT_EQ(field(F::AXIS_X_TITLE), x);
        EXPECT_EQ(field(F::AXIS_Y_TITLE), y);
    }
};

// The keysym of é, which the keyboard of the tests' X server is given a key
// for (onx::keyboardHas).
inline constexpr unsigned kEacute = 0x00E9;

// xdotool's keys for `text`, one by one.
inline std::vector<std::string> keysOf(const std::string& text)
{
    std::vector<std::string> keys;
    const QString t = QString::fromStdString(text);
    for (const QChar ch : t) {
        if (ch == QLatin1Char(' ')) keys.emplace_back("space");
        else if (ch == QChar(0x00E9)) keys.emplace_back("eacute");
        else if (ch == QChar(0x00FC)) keys.emplace_back("udiaeresis");
        else if (ch == QLatin1Char('.')) keys.emplace_back("period");
        else if (ch == QLatin1Char('(')) keys.emplace_back("parenleft");
        else if (ch == QLatin1Char(')')) keys.emplace_back("parenright");
        else if (ch == QLatin1Char('/')) keys.emplace_back("slash");
        else if (ch == QLatin1Char(',')) keys.emplace_back("comma");
        else if (ch == QLatin1Char('\n')) keys.emplace_back("Return");
        else keys.emplace_back(QString(ch).toStdString());
    }
    return keys;
}

}  // namespace korvel::testing
