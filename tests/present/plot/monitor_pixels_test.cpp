// The monitor plot places its pairs in one pass and stamps the markers. Its
// offsets must be those of the plain extended-precision floor for every
// value, and the surface it leaves must be the one drawing each disc leaves.
#include <gtest/gtest.h>

#include <QImage>

#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "gui_app.h"
#include "platform/canvas.h"
#include "present/plot/monitor_plot.h"
#include "present/plot/placement.h"
#include "support/platform_harness.h"

using platform::SurfaceCanvas;

namespace {

// Values crowded at and around whole offsets: exact divisions of the
// scale, their neighbours one unit in the last place away, and a spread of
// ordinary values, with the ends of the range and beyond.
std::vector<double> valuesAround(double min, double max, double span, unsigned seed)
{
    std::vector<double> v;
    const double step = (max - min) / span;
    for (int k = -3; k <= int(span) + 3; ++k) {
        const double at = min + step * k;
        v.push_back(at);
        v.push_back(std::nextafter(at, -INFINITY));
        v.push_back(std::nextafter(at, INFINITY));
        v.push_back(std::nextafter(std::nextafter(at, INFINITY), INFINITY));
    }
    std::mt19937_64 gen(seed);
    std::uniform_real_distribution<double> any(min - (max - min) * 0.1, max + (max - min) * 0.1);
    for (int i = 0; i < 2000; ++i) v.push_back(any(gen));
    // One-decimal data, as laboratories write them.
    for (int i = 0; i < 2000; ++i) v.push_back(std::round(any(gen) * 10) / 10);
    return v;
}

std::string show(const std::optional<double> &o)
{
    return o ? std::to_string(*o) + (std::signbit(*o) ? " (negative)" : "") : "none";
}

TEST(FlooredScale, PlacesEveryValueAsTheExtendedFloorDoes)
{
    struct Scale {
        double min, max, span;
    };
    const Scale scales[] = {
        {0, 100, 150},         {0, 13.2, 400},      {-5.5, 7.3, 150},     {0.1, 0.7, 150}, {100, 1e-9, 150},
        {1e-300, 3e-300, 150}, {-1e12, 1e12, 1000}, {0, 1, 0.3},          {0, 0.3, 150},   {2.2, 2.2000000001, 150},
        {-1e300, 1e300, 150},  {5, 1e15, 150},      {-1e308, 1e308, 150},  // a range only extended precision holds
    };
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    unsigned seed = 1;
    for (const Scale &s : scales) {
        for (const present::plot::Precision p :
             {present::plot::Precision::Extended, present::plot::Precision::Double}) {
            const present::plot::FlooredScale scale(s.min, s.max, s.span, p);
            std::vector<double> values = valuesAround(s.min, s.max, s.span, seed++);
            for (const double far : {inf, -inf, nan, 0.0, -0.0, 1e308, -1e308, s.min + (s.max - s.min) * 1e8,
                                     std::nextafter(s.min, -INFINITY), 4.9e-324, -4.9e-324})
                values.push_back(far);
            // Offsets about the largest usable one, on both sides.
            for (const double offset : {2.0e9, -2.0e9, 2.0e9 + 1, -2.0e9 - 1, 2.0e9 - 0.5}) {
                const double at = s.min + (s.max - s.min) * (offset / s.span);
                for (const double v : {at, std::nextafter(at, -INFINITY), std::nextafter(at, INFINITY)})
                    values.push_back(v);
            }
            int differing = 0;
            for (const double v : values) {
                const auto expected = present::plot::flooredOffset(v, s.min, s.max, s.span, p);
                const auto got = scale(v);
                // place() gives the same offset, without an optional.
                double placed = 0;
                const bool put = scale.place(v, placed);
                const bool same =
                    expected.has_value() == got.has_value() &&
                    (!expected || (*expected == *got && std::signbit(*expected) == std::signbit(*got))) &&
                    put == expected.has_value() &&
                    (!put || (placed == *expected && std::signbit(placed) == std::signbit(*expected)));
                if (!same && ++differing <= 5)
                    ADD_FAILURE() << "scale " << s.min << ".." << s.max << " x " << s.span << ", value " << v
                                  << ": expected " << show(expected) << ", got " << show(got) << ", placed "
                                  << (put ? show(placed) : "none");
            }
        }
    }
    // No range, or none that is finite: nothing is placed.
    const std::pair<double, double> unplaced[] = {{3.0, 3.0}, {0.0, inf}, {nan, 1.0}, {-inf, inf}};
    for (const auto &[min, max] : unplaced) {
        const present::plot::FlooredScale none(min, max, 150);
        EXPECT_FALSE(none.placesValues()) << min << ".." << max;
        EXPECT_FALSE(none(1.0).has_value()) << min << ".." << max;
    }
}

// A window surface that draws every disc instead of stamping: the drawing
// the stamps must match.
class PlainSurface : public platform::SurfaceCanvas {
public:
    using SurfaceCanvas::SurfaceCanvas;
    bool stampsPixels() const override { return false; }
};

TEST(MonitorPixels, StampedMonitorMatchesTheDiscByDiscDrawing)
{
    guiApp();
    korvel::testing::PlatformHarness harness;
    // Pairs crowded onto few pixels, along the frame and past it on every
    // side, on a whole-pixel grid (the slow path) and between.
    std::vector<std::array<double, 2>> pairs;
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> inside(-8, 108);
    for (int i = 0; i < 3000; ++i) pairs.push_back({inside(gen), inside(gen)});
    for (int k = -4; k <= 154; ++k) {
        const double v = k * 100.0 / 150;
        pairs.push_back({v, 0});
        pairs.push_back({v, 100});
        pairs.push_back({0, v});
        pairs.push_back({100, v});
        pairs.push_back({v, v});
    }
    for (int i = 0; i < 500; ++i)  // many on one spot, last over first
        pairs.push_back({50 + (i % 3) * 0.01, 50});
    pairs.push_back({1e308, 5});  // cannot be placed
    pairs.push_back({std::numeric_limits<double>::quiet_NaN(), 5});

    struct Case {
        const char *name;
        int plotColour;
        double xMin, xMax, yMin, yMax;
    };
    const Case cases[] = {
        {"gray discs", 1, 0, 100, 0, 100},
        {"white discs, shifted scales", 2, -3.7, 96.1, 2.5, 104.5},
        {"black discs, reversed Y", 3, 0, 100, 100, 0},
    };
    for (const Case &k : cases) {
        present::plot::MonitorInput in;
        in.clearArea = present::plot::Rect{818, 498, 972, 652};
        in.xMin = k.xMin;
        in.xMax = k.xMax;
        in.yMin = k.yMin;
        in.yMax = k.yMax;
        in.divisions = 5;
        for (int d = 0; d <= 9; ++d)
            in.xTicks[size_t(d)] = in.yTicks[size_t(d)] = "         " + std::to_string(d * 20);
        in.xMaxText = in.yMaxText = "      100    ";
        in.xTitle = "X method";
        in.yTitle = "Y method";
        in.leastSquares = {1, 1};
        in.structural = {-1, 1.05};
        in.pairs = pairs;
        in.plotColour = k.plotColour;

        QImage stamped(1016, 745, QImage::Format_RGB32);
        stamped.fill(QColor(236, 233, 216));
        QImage plain = stamped.copy(), without = stamped.copy(), each = stamped.copy();
        present::plot::MonitorResult a, b;
        {
            present::plot::MonitorInput none = in;
            none.pairs = {};
            platform::SurfaceCanvas c(without);
            present::plot::drawMonitorPlot(c, none);
        }
        {
            platform::SurfaceCanvas c(stamped);
            platform::SurfaceCanvas::Hold hold(c);  // as the calculation draws it
            a = present::plot::drawMonitorPlot(c, in);
        }
        {
            PlainSurface c(plain);
            b = present::plot::drawMonitorPlot(c, in);
        }
        {
            // Every pair's disc drawn in data order, none left out, over the
            // monitor without pairs (the texts drawn after the discs lie
            // outside their clip).
            present::plot::MonitorInput none = in;
            none.pairs = {};
            PlainSurface c(each);
            present::plot::drawMonitorPlot(c, none);
            const present::plot::MarkerStyle disc = present::plot::windowMarker(k.plotColour);
            c.clipTo(present::plot::monitor::ClipLeft, present::plot::monitor::ClipTop,
                     present::plot::monitor::ClipRight, present::plot::monitor::ClipBottom);
            for (const auto &p : pairs) {
                const auto x = present::plot::monitorPixelX(p[0], k.xMin, k.xMax);
                const auto y = present::plot::monitorPixelY(p[1], k.yMin, k.yMax);
                if (x && y) present::plot::drawMarker(c, *x, *y, disc);
            }
        }
        EXPECT_TRUE(stamped == each) << k.name << ": a disc left out was covered by a later one";
        EXPECT_EQ(a.skipped, 2) << k.name;
        EXPECT_EQ(b.skipped, 2) << k.name;
        int differ = 0, marked = 0;
        for (int y = 498; y <= 652; ++y)
            for (int x = 818; x <= 972; ++x) {
                differ += stamped.pixel(x, y) != plain.pixel(x, y);
                marked += plain.pixel(x, y) != without.pixel(x, y);
            }
        EXPECT_EQ(differ, 0) << k.name;
        EXPECT_GT(marked, 5000) << k.name << ": the discs were drawn";
        EXPECT_TRUE(stamped == plain) << k.name << ": the whole surface alike";
    }
}

}  // namespace
