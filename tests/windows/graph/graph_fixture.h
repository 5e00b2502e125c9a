#pragma once
// The main window with a saved data set, opened into the graph window by
// its GRAPH button; helpers to set the guides and boxes, type into the
// window and read its side file.
#include <QApplication>
#include <QKeyEvent>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "windows/main/form/window_helpers.h"
#include "windows/main/params/scale_check.h"
#include "windows/main/params/settings_writers.h"
#include "windows/main/params/main_params.h"
#include "windows/main/calc/calc_run.h"
#include "windows/main/calc/keisan.h"
#include "windows/main/entry/list_row.h"
#include "windows/main/calc/monitor.h"
#include "windows/help/help_window.h"
#include "present/hover.h"
#include "windows/main/filecmd/file_commands.h"
#include "windows/graph/graph_open.h"
#include "core/files/fixed_record_file.h"
#include "core/files/side_files.h"
#include "core/numeric/numeric.h"
#include "windows/graph/graph_window.h"
#include "support/app_fixture.h"
#include "support/shown_boxes.h"

namespace korvel::testing {

using windows::graph::BUTTON4_ON;
using windows::graph::GraphForm;
using windows::graph::graphForm;
using windows::main::calc::CalcEnd;
using windows::main::calc::CalcHooks;
using windows::main::calc::applyAutoScales;
using windows::main::calc::runCalculation;

class GraphFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        open();
        s.data.DATA_BASE_PATH = path("DATA_F/abc");
        s.data.DECIMAL_PLACES = 2;
        s.data.DECIMAL_PLACES_SETTING = 2;
        w->setText("EDIT34", s.stats.LAMBDA_TEXT);
        // A calculated scale, so the stored-results redraw fills the X boxes.
        s.mainGraph.SCALE_X = {0, 0, 5, 50};
        s.mainGraph.AXIS_DIVISIONS = 5;
    }

    // Calculates the pairs as the main window would, with automatic scales
    // at `decimals`; the graph window opened next draws them.
    void calculate(const std::vector<std::pair<std::string, std::string>>& pairs, int decimals = 1)
    {
        std::vector<std::string> rows;
        for (size_t i = 0; i < pairs.size(); ++i)
            rows.push_back(windows::main::entry::DataListRow::make(int(i + 1), pairs[i].first, pairs[i].second));
        CalcHooks hooks;
        if (runCalculation(s, rows, hooks).end != CalcEnd::Completed) throw std::runtime_error("not calculated");
        s.data.DECIMAL_PLACES_SETTING = decimals;
        applyAutoScales(s, 5);
        s.mainGraph.DECIMAL_PLACES_CHANGED = 0;
    }

    // Five pairs of which the third is an outlier of the difference plot
    // (mean |d| 0.72, threshold 2.88): guides 9.50 and 11.50, 3.00 and 2.88.
    const std::vector<std::pair<std::string, std::string>> kOutlierPairs{
        {"10.0", "10.2"}, {"12.0", "11.9"}, {"10.0", "13.0"}, {"9.5", "9.5"}, {"11.0", "11.3"}};

    // Pairs whose guides are 10 and 10 (largest pair mean, largest |d|), the
    // fifth an outlier (threshold 8): what graphWith(10, 10) sets by hand,
    // so every redraw of a test keeps them.
    const std::vector<std::pair<std::string, std::string>> kTenGuidePairs{
        {"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}, {"5", "15"}};

    // GRAPH on the main window; the graph window that came up.
    GraphForm& openGraph()
    {
        BUTTON4_ON(*w);
        GraphForm* g = graphForm(*w);
        if (!g) throw std::runtime_error("no graph window");
        return *g;
    }

    // A graph window with guides and four scale boxes set, nothing shown yet.
    GraphForm& graphWith(double gx, double gy, const std::string& residual = "1.000")
    {
        GraphForm& g = openGraph();
        drawnWith(gx, gy);
        largestResidual(g, residual);
        g.setText("EDIT20", "1");
        g.setText("EDIT18", "1");
        g.setText("EDIT19", "1");
        g.setText("EDIT22", "1");
        // As a pass leaves them: the values shown are in force.
        windows::graph::takeShownScales(g);
        harness.restartDialogs();
        s.app.CHANGE_COUNT = 0;
        return g;
    }

    // `text` in the scale box `box` as the program puts a value there: in
    // force, the program's.
    static void showInForce(GraphForm& g, const std::string& box, const std::string& text)
    {
        g.setText(box, text);
        records::PlotScale::Box* b = g.m.s.graphWindow.scales.shown.box(box);
        b->text = numeric::trim(text);
        b->typed = false;
    }

    // The pairs the window's difference plot is drawn with, as a pass
    // leaves them in its scale: the largest pair mean and the largest |d|.
    void drawnWith(double gx, double gy)
    {
        s.graphWindow.scales.shown.difference.xHigh = gx;
        s.graphWindow.scales.shown.difference.yLargest = gy;
    }
    // The largest residual as a pass leaves it: in its box and in the
    // residual plot's scale.
    void largestResidual(GraphForm& g, const std::string& text)
    {
        g.setText("EDIT21", text);
        s.graphWindow.scales.shown.residual.yLargest =
            std::fabs(numeric::readValue(text, numeric::Overflow::Zero));
    }

    int messages() const { return int(platform::dialogScript().shown.size()); }
    // The last box shown; none is a failure where it is read.
    const platform::ShownBox* lastMessage(const char* file = __builtin_FILE(), int line = __builtin_LINE()) const
    {
        return &korvel::testing::lastShownBox({}, file, line);
    }

    // Types into a control of the graph window as the user would; "\n" is Enter.
    static void typeInto(GraphForm& g, const std::string& name, const std::string& text)
    {
        QWidget* t = g.control(name).widget();
        for (QChar ch : QString::fromStdString(text)) {
            const int key = ch == QLatin1Char('\n') ? int(Qt::Key_Return) : int(ch.toUpper().unicode());
            const QString txt = ch == QLatin1Char('\n') ? QString("\r") : QString(ch);
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, txt);
            QKeyEvent rel(QEvent::KeyRelease, key, Qt::NoModifier, txt);
            QApplication::sendEvent(t, &press);
            QApplication::sendEvent(t, &rel);
        }
        settle();
    }

    // A click on the button `name`, as the user presses it.
    static void pressAsUser(platform::FormWindow& f, const std::string& name)
    {
        QApplication::setActiveWindow(&f);
        settle();
        userClick(f.control(name).widget());
        settle();
    }

    files::SettingsFields vsc() const { return files::readSettingsFile(s.vscPath()).fields; }
    bool vscExists() const { return std::filesystem::exists(s.vscPath()); }

    static std::string readBytes(const std::string& p)
    {
        std::ifstream f(p, std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }
    static void writeBytes(const std::string& p, const std::string& bytes)
    {
        std::ofstream f(p, std::ios::binary | std::ios::trunc);
        f << bytes;
    }
};

}  // namespace korvel::testing
