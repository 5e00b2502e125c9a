#pragma once
// What the tests of intervals too small in the graph and evaluation windows
// share: the data sets opened with OPEN, the plot's reach they are judged
// against, the axes a drawing labels, and the user's typing over a box.
#include <QApplication>
#include <QKeyEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/numeric/numeric.h"
#include "main_path_fixture.h"
#include "platform/canvas.h"
#include "platform/canvas_stand_in.h"
#include "present/plot/graph_plots.h"
#include "support/user_input.h"

namespace korvel::testing::interval {

inline constexpr const char* kTooSmall = "設定した値が小さすぎます。     ";
inline constexpr const char* kOutOfRange = "値が許される範囲を超えています。   ";

using Pairs = std::vector<std::array<double, 2>>;

struct DataSet {
    const char* name;
    Pairs pairs;
    int decimals;
};

// Sixty pairs in hundredths from 0.05 to 85.00, most of them low (a
// procalcitonin-like spread); sixty whole numbers from 12 to 897.
inline const std::vector<DataSet>& dataSets()
{
    static const std::vector<DataSet> sets = [] {
        DataSet hundredths{"Hundredths", {}, 2}, wholes{"WholeNumbers", {}, 0};
        for (int i = 0; i < 60; ++i) {
            const double t = i / 59.0;
            const double x = std::round((0.05 + 84.95 * t * t * t) * 100) / 100;
            hundredths.pairs.push_back({x, std::round((x * 1.04 + 0.01 * (i % 5)) * 100) / 100});
            const double w = 12 + 15 * i;
            wholes.pairs.push_back({w, std::round(w * 1.03) + i % 4});
        }
        return std::vector<DataSet>{hundredths, wholes};
    }();
    return sets;
}

inline std::string fileBytes(const DataSet& d)
{
    std::string t;
    for (const auto& [x, y] : d.pairs) {
        char line[64];
        std::snprintf(line, sizeof line, "%.*f,%.*f\r\n", d.decimals, x, d.decimals, y);
        t += line;
    }
    return t;
}

inline double largestMean(const Pairs& p)
{
    double m = -1e300;
    for (const auto& [x, y] : p) m = std::max(m, (x + y) / 2);
    return m;
}
inline double largestDifference(const Pairs& p)
{
    double m = 0;
    for (const auto& [x, y] : p) m = std::max(m, std::fabs(x - y));
    return m;
}

inline double valueOf(const std::string& t) { return numeric::readValue(t, numeric::Overflow::Zero); }

// The axes of a plot as its tick labels drawn since `from` show them: the
// X labels turned below the box, the Y labels left of it.
struct DrawnAxes {
    double xLow = 1e300, xHigh = -1e300, yHigh = -1e300;
};
inline DrawnAxes drawnAxes(const platform::RecordingCanvas& c, const present::plot::PlotBox& box, size_t from)
{
    using Kind = platform::DrawOp::Kind;
    DrawnAxes a;
    const auto& e = c.entries();
    for (size_t i = from; i < e.size(); ++i) {
        const platform::DrawOp& op = e[i].op;
        const std::string t = numeric::trim(op.text.toStdString());
        if (t.empty() || !numeric::isWholeNumber(t)) continue;
        const double v = valueOf(t);
        const QPointF p = op.p1;
        if (op.kind == Kind::TurnedText && p.y() > box.bottom && p.y() < box.bottom + 100 && p.x() > box.left - 30 &&
            p.x() < box.right + 30)
            a.xLow = std::min(a.xLow, v), a.xHigh = std::max(a.xHigh, v);
        else if (op.kind == Kind::Text && p.x() < box.left && p.x() > box.left - 90 && p.y() > box.top - 15 &&
                 p.y() < box.bottom + 15)
            a.yHigh = std::max(a.yHigh, v);
    }
    return a;
}

// The main window opened with the evaluations off, the graph window's
// drawings recorded.
class ReplacedInterval : public RecordedGraphFixture {
public:
    using AppFixture::enterAsUser;

    std::vector<std::string> texts() const
    {
        std::vector<std::string> t;
        for (const auto& b : platform::dialogScript().shown) t.push_back(b.text);
        return t;
    }

    // A click into `box`, everything in it selected, `text` typed over it
    // and left there without Enter.
    static void typeOver(platform::FormWindow& f, const char* box, const std::string& text)
    {
        QApplication::setActiveWindow(&f);
        settle();
        QWidget* e = f.control(box).widget();
        userClick(e, QPoint(5, 5));
        ASSERT_TRUE(e->hasFocus()) << box;
        QKeyEvent all(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
        QApplication::sendEvent(e, &all);
        ASSERT_TRUE(typeAtFocus(text));
    }
};

}  // namespace korvel::testing::interval
