// Markers on paper: a marker covered by a later one of the same outline on
// the same place is left out, and the rest reach the page in runs of one
// colour; what is in sight must stay as drawing every marker leaves it.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "gui_app.h"
#include "image_difference.h"
#include "platform/canvas.h"
#include "present/plot/markers.h"

using platform::CanvasError;
using platform::DrawOp;
using platform::PageCanvas;
using platform::RecordingCanvas;
using platform::Unit;

using namespace platform;

namespace {

const present::plot::MarkerStyle kDisc = present::plot::reportMarker(1, present::plot::PAPER_HUNDREDTHS_MARKER_SIZES);
const present::plot::MarkerStyle kSquare =
    present::plot::reportMarker(2, present::plot::PAPER_HUNDREDTHS_MARKER_SIZES);
const present::plot::MarkerStyle kStroked =
    present::plot::reportMarker(3, present::plot::PAPER_HUNDREDTHS_MARKER_SIZES);
const present::plot::MarkerStyle kOpen = present::plot::reportMarker(4, present::plot::PAPER_HUNDREDTHS_MARKER_SIZES);
// These two take the other size table and are drawn below only on pages measured in thousandths of
// an inch; the styles above go with hundredths.
const present::plot::MarkerStyle kHatched = present::plot::reportMarker(3, present::plot::PAPER_MARKER_SIZES);
const present::plot::MarkerStyle kWideDisc = present::plot::reportMarker(1, present::plot::PAPER_MARKER_SIZES);
// Stands for a style that leaves no mark: the recording test expects no entry for its points.
const present::plot::MarkerStyle kNone = present::plot::reportMarker(9, present::plot::PAPER_HUNDREDTHS_MARKER_SIZES);

// A recorded marker: its centre, its kind of record and its colour.
struct Seen {
    QPointF at;
    DrawOp::Kind kind;
    QRgb rgb;
    bool operator==(const Seen &) const = default;
};

// Flattens a recording into one entry per marker, in drawing order, so that a run of discs kept as
// one operation compares equal to the same discs recorded singly. Operations of other kinds are
// passed over.
std::vector<Seen> seen(const RecordingCanvas &c)
{
    std::vector<Seen> out;
    for (const auto &e : c.entries()) {
        const DrawOp &op = e.op;
        // A box is recorded by two opposite corners, so their mean is the marker's centre: (38,
        // 28) and (42, 32) give (40, 30). The colour is read from the outline, while the test
        // expects the style's fill, so this holds only for squares whose outline and fill are one
        // colour.
        if (op.kind == DrawOp::Kind::FillBox) out.push_back({(op.p1 + op.p2) / 2, op.kind, op.outlineRgb});
        else if (op.kind == DrawOp::Kind::FillCircle && op.centres.empty())
            out.push_back({op.p1, op.kind, op.fillRgb});
        else if (op.kind == DrawOp::Kind::FillCircle)
            for (const QPointF &p : op.centres) out.push_back({p, op.kind, op.fillRgb});
    }
    return out;
}

TEST(PaperMarkers, RecordingKeepsEveryMarkerInSight)
{
    const QPointF a(40, 30), b(60, 30);
    const present::plot::MarkerStyle red = present::plot::asOutlier(kSquare),
                                     redDisc = present::plot::asOutlier(kDisc);
    // Differs from kDisc in size alone, to show that size counts when deciding whether one marker
    // covers another.
    present::plot::MarkerStyle bigDisc = kDisc;
    bigDisc.size = 3;
    struct Case {
        const char *name;
        std::vector<present::plot::MarkerStyle> styles;
        std::vector<QPointF> at;
        std::vector<std::uint8_t> styleOf;
        std::vector<size_t> inSight;  // indices of the markers left to draw, in order
    };
    // Colour does not matter for covering, but shape and size do. In the second case points 0, 1
    // and 2 share a place and an outline, so only 2 stays, along with 3 on its own place. With two
    // disc sizes, point 0 is the big one and stays, while 1 gives way to 2. In the last case the
    // later marker at a draws nothing, so it must not remove the square beneath it.
    const std::vector<Case> cases = {
        {"repeats on one place", {kSquare}, {a, a, b, a}, {}, {2, 3}},
        {"an outlier between two of one style", {kSquare, red}, {a, a, a, b}, {0, 1, 0, 1}, {2, 3}},
        {"a later outlier covers the plain one", {kSquare, red}, {a, b, a}, {0, 0, 1}, {1, 2}},
        {"the last of many on one place stays, wherever it is",
         {kDisc, redDisc},
         {a, a, b, a, b},
         {1, 0, 0, 1, 0},
         {3, 4}},
        {"other shapes on one place all stay", {kSquare, kDisc}, {a, a, a}, {1, 0, 1}, {1, 2}},
        {"other sizes on one place all stay", {kDisc, bigDisc}, {a, a, a}, {1, 0, 0}, {0, 2}},
        {"a quarter unit apart all stay", {kSquare}, {a, a + QPointF(0.25, 0), a + QPointF(0, -0.25)}, {}, {0, 1, 2}},
        {"markers that draw nothing are left out", {kNone, kSquare}, {a, b, a}, {1, 0, 0}, {0}},
    };
    for (const Case &t : cases) {
        RecordingCanvas c(QSizeF(1169, 827), Unit::HundredthInch);
        present::plot::drawMarkers(c, t.at, t.styles, t.styleOf);
        std::vector<Seen> want;
        for (size_t i : t.inSight) {
            // An empty styleOf means that every point takes the first style.
            const present::plot::MarkerStyle &m = t.styles[t.styleOf.empty() ? 0 : t.styleOf[i]];
            const QRgb rgb = c.resolve(m.fill);
            want.push_back(
                {t.at[i],
                 m.kind == present::plot::MarkerKind::Square ? DrawOp::Kind::FillBox : DrawOp::Kind::FillCircle,
                 rgb});
        }
        EXPECT_EQ(seen(c), want) << t.name;
    }

    // The current point is where the last marker leaves it, as before.
    RecordingCanvas c(QSizeF(1169, 827), Unit::HundredthInch);
    // The first point is dropped as a repeat of the last, yet the current point must still end two
    // units right of and below b, at (62, 32).
    const std::vector<QPointF> at = {b, a, b};
    present::plot::drawMarkers(c, at, kSquare);
    EXPECT_EQ(c.state().current, b + QPointF(2, 2));

    // A style number per point, and one that names a style: else an error.
    const std::vector<std::uint8_t> shortList = {0};
    // Long enough for the three points, but 2 is past the end of the two styles.
    const std::vector<std::uint8_t> noStyle = {0, 0, 2};
    const std::vector<present::plot::MarkerStyle> two = {kSquare, red};
    EXPECT_THROW(present::plot::drawMarkers(c, at, two, shortList), CanvasError);
    EXPECT_THROW(present::plot::drawMarkers(c, at, two, noStyle), CanvasError);
}

// A page of `units` at `dpi`, white, drawn through a page canvas.
struct Page {
    QImage image;
    Page(QSize px, int dpi) : image(px, QImage::Format_RGB32)
    {
        // Qt keeps an image's resolution in whole dots per metre, hence the rounding: 600 / 0.0254
        // is 23622.05 and becomes 23622.
        image.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
        image.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
        image.fill(Qt::white);
    }
};

struct PaperScene {
    const char *name;
    Unit unit;
    present::plot::MarkerStyle style;
    double drawWidth;
    // Built from x, y, width and height, but handed to clipTo as edges: QRectF(15, 10, 66, 41)
    // clips from 15 to 81 across and from 10 to 51 down.
    std::optional<QRectF> clip;
    double spacing;  // between markers of one colour, more than a marker's width
};

// Plain and outlier markers on two grids that cross, in a shuffled order:
// markers of one colour never touch, the two colours overlap everywhere.
void crossedGrids(const PaperScene &s, std::vector<QPointF> &at, std::vector<std::uint8_t> &styleOf)
{
    for (int colour = 0; colour < 2; ++colour)
        for (int i = 0; i < 9; ++i)
            for (int j = 0; j < 6; ++j) {
                // With a spacing of 8 the second grid lies 2.8 to the right and 1.68 down, so the
                // first plain marker is at (8, 8) and the first outlier at (10.8, 9.68). No two of
                // the 108 points coincide, so none is left out as covered.
                const double shift = colour * s.spacing * 0.35;
                at.emplace_back(s.spacing * (i + 1) + shift, s.spacing * (j + 1) + shift * 0.6);
                styleOf.push_back(std::uint8_t(colour));
            }
    // A shuffle from a fixed seed, written out because std::shuffle may give different orders in
    // different libraries. Points and style numbers are swapped together, or a marker would change
    // colour.
    std::mt19937 gen(5);
    for (size_t i = at.size() - 1; i > 0; --i) {
        const size_t k = gen() % (i + 1);
        std::swap(at[i], at[k]);
        std::swap(styleOf[i], styleOf[k]);
    }
}

// Checks the grouping into runs of one colour: where the two colours overlap, drawing a marker too
// early or too late would change which one lies on top.
TEST(PaperMarkers, PageLooksAsMarkerByMarker)
{
    guiApp();
    // The 640 x 460 pixel page at 600 dpi is about 106 x 76 hundredths of an inch. The widest
    // grid, with a spacing of 9, ends near (84, 56), so the markers' centres all lie on the page.
    const std::vector<PaperScene> scenes = {
        {"discs", Unit::HundredthInch, kDisc, 0, std::nullopt, 8},
        {"open discs, clipped", Unit::HundredthInch, kOpen, 0, QRectF(12, 9, 70, 50), 9},
        {"squares, a wider pen", Unit::HundredthInch, kSquare, 1, std::nullopt, 8},
        {"squares, clipped", Unit::HundredthInch, kSquare, 0, QRectF(15, 10, 66, 41), 8},
        {"stroked diamonds", Unit::HundredthInch, kStroked, 0, QRectF(10, 5, 75, 60), 9},
        {"hatched diamonds", Unit::ThousandthInch, kHatched, 0, std::nullopt, 90},
        {"discs of 1/1000 inch", Unit::ThousandthInch, kWideDisc, 1, QRectF(150, 100, 700, 500), 70},
    };
    for (const PaperScene &s : scenes) {
        std::vector<QPointF> at;
        std::vector<std::uint8_t> styleOf;
        crossedGrids(s, at, styleOf);
        const std::vector<present::plot::MarkerStyle> styles = {s.style, present::plot::asOutlier(s.style)};
        Page plain(QSize(640, 460), 600), batched(QSize(640, 460), 600);
        for (Page *page : {&plain, &batched}) {
            QPainter painter(&page->image);
            PageCanvas c(painter, s.unit);
            c.setDrawWidth(s.drawWidth);
            if (s.clip) c.clipTo(s.clip->left(), s.clip->top(), s.clip->right(), s.clip->bottom());
            if (page == &plain)
                for (size_t i = 0; i < at.size(); ++i) {
                    // Discs on paper are round dots, one disc at a time.
                    const present::plot::MarkerStyle &m = styles[styleOf[i]];
                    // A span of one point keeps this side free of runs, so it can serve as the
                    // reference.
                    if (m.kind == present::plot::MarkerKind::Circle)
                        c.fillCircles(std::span<const QPointF>(&at[i], 1), m.size, m.outline, m.fill);
                    else present::plot::drawMarker(c, at[i].x(), at[i].y(), m);
                }
            else present::plot::drawMarkers(c, at, styles, styleOf);
            painter.end();
        }
        // The comparison is exact, with no tolerance for a differing edge pixel.
        EXPECT_TRUE(plain.image == batched.image)
            << s.name << ": differs " << firstDifference(plain.image, batched.image);
    }
}

}  // namespace
