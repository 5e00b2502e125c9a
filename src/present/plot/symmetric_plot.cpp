/*
 * Places a plot whose Y scale runs from -limit to +limit about a horizontal zero line, then draws
 * it. build() turns the values and a row into canvas coordinates, and draw() strokes the stored
 * model in the order of its steps without computing any position. Marks and points take their
 * height by the same placement rule, held in YPlacer; placePoints has a faster equivalent for its
 * loop. The order of steps matters, because a pen width or a clip set by one step stays in force
 * for those after it.
 */
#include "present/plot/symmetric_plot.h"

#include <algorithm>
#include <cmath>

namespace present::plot::symmetric {

namespace {

using present::plot::palette::black;

// What a stored variable of the number model keeps of v.

bool flaggedAt(std::span<const char> flags, std::size_t i) { return i < flags.size() && flags[i] != 0; }

// floor(r) in extended precision, none where it is no usable position.
std::optional<double> floorOf(long double r)
{
    // The finite test is on the narrowed value: a long double can be finite and still overflow
    // double. NaN fails it too.
    const long double f = std::floor(r);
    if (!std::isfinite(double(f)) || std::fabs(f) > kMaxOffset) return std::nullopt;
    return double(f);
}

// Where a value of the Y axis stands, from the top of the canvas.
struct YPlacer {
    // A reference, so the placer must not outlive its row.
    const PlotRow &row;
    double limit;

    double half() const { return (row.box.bottom - row.box.top) / 2; }

    // v as a product i * interval (marks) or a value (points).
    std::optional<double> at(long double v, double plain) const
    {
        // Both arguments stand for the same value. They are kept apart because a floor near a
        // whole number can land one unit off when its input was rounded to double first.
        const PlotBox &b = row.box;
        switch (row.placement) {
        case Placement::Floored: {
            if (limit == 0 && row.zeroLimitOnLine) return b.zeroY();
            const auto o = row.precision == Precision::Double
                               ? flooredOffset(plain, 0, limit, half(), Precision::Double)
                               : flooredOffset(v, 0, limit, half());
            return o ? std::optional<double>(b.zeroY() - *o) : std::nullopt;
        }
        case Placement::Ratio: {
            // Avoids the division by zero below; every value then stands on the zero line.
            if (limit == 0) return b.zeroY();
            // The floor goes downward on both sides of zero, so heights are not mirrored. With
            // limit 4 and half() 100, 0.5 gives 12.5 and stands 12 above the line, while -0.5
            // gives -12.5 and stands 13 below it.
            const auto o = floorOf(v / static_cast<long double>(limit) * half());
            return o ? std::optional<double>(b.zeroY() - *o) : std::nullopt;
        }
        case Placement::FromBottom:
            // Counts from the bottom edge and adds one unit. With bottom 300, top 100 and limit 4,
            // the value 0 gives 4 / 8 * 200 = 100, so y = 300 - 101 = 199.
            return b.bottom - (std::floor((plain + limit) / (2 * limit) * (b.bottom - b.top)) + 1);
        }
        return std::nullopt;
    }
    std::optional<double> level(int i, double interval) const
    {
        // The product is formed twice, since 3 * 0.1 in double is already rounded up to
        // 0.30000000000000004, which a wider long double avoids.
        return at(static_cast<long double>(i) * interval, double(i) * interval);
    }
};

void placeXTicks(Model &m, const Input &in, const PlotRow &row)
{
    const PlotBox &b = row.box;
    const Scale &sc = in.scale;
    const double w = b.right - b.left, z = b.zeroY();
    // The ends of the scale get no tick: 5 divisions give k = 1 to 4, and a single division gives
    // none.
    for (int k = 1; k < sc.xDivisions; ++k) {
        std::optional<double> x;
        if (row.placement == Placement::FromBottom) {
            x = b.left + scaleOffset(sc.xMin + (sc.xMax - sc.xMin) / sc.xDivisions * k, sc.xMin, sc.xMax, w);
        } else {
            // The same choice of precision as for the points' X in placePoints.
            const Precision p = row.placement == Placement::Ratio ? Precision::Extended : row.precision;
            if (const auto off = divisionOffset(sc.xMin, sc.xMax, sc.xDivisions, k, w, p)) x = b.left + *off;
        }
        if (!x) continue;
        m.xTicks.push_back({{*x, b.bottom}, {*x, b.bottom - row.bottomTick}, black(), row.lineStyle});
        m.xTicks.push_back({{*x, z - row.crossTick}, {*x, z + row.crossTick}, black(), row.lineStyle});
    }
}

void placeYMarks(Model &m, const Input &in, const PlotRow &row)
{
    const PlotBox &b = row.box;
    const int n = in.scale.yDivisions;
    const YPlacer place{row, in.scale.limit};
    // With 4 divisions a side every level has a grid line, otherwise only the even ones: n = 5
    // gives levels 2 and 4 on each side. The remainder of a negative odd i is -1, so the tests
    // compare with 0, not 1.
    auto gridAt = [&](int i) { return row.grid && (n == 4 || i % 2 == 0); };
    auto tickAt = [&](int i) { return !(row.skipOddYTicks && i % 2 != 0); };
    auto gridLine = [&](double y) {
        return Segment{{b.left, y}, {b.right, y}, present::plot::palette::silver(), row.gridStyle};
    };
    auto tickLine = [&](double y) {
        return Segment{{b.left, y}, {b.left + row.leftTick, y}, black(), row.lineStyle};
    };
    if (row.order == MarkOrder::Upward) {
        // One run from the lowest level to the highest, each grid line followed at once by its
        // tick, without using gridPen or tickPen.
        PenRun run;
        for (int i = -(n - 1); i <= n - 1; ++i) {
            if (i == 0) continue;
            const auto y = place.level(i, in.scale.interval);
            if (!y) continue;
            if (gridAt(i)) run.lines.push_back(gridLine(*y));
            if (tickAt(i)) run.lines.push_back(tickLine(*y));
        }
        m.yMarks.push_back(std::move(run));
        return;
    }
    // Otherwise the upper half comes first, then the lower, each outward from zero with its grid
    // lines ahead of its ticks, so that a run needs just one pen.
    for (const int sign : {1, -1}) {
        for (const bool grid : {true, false}) {
            if (grid && !row.grid) continue;
            PenRun run{grid ? row.gridPen : row.tickPen, {}};
            for (int k = 1; k < n; ++k) {
                const int i = sign * k;
                if (grid ? !gridAt(i) : !tickAt(i)) continue;
                if (const auto y = place.level(i, in.scale.interval))
                    run.lines.push_back(grid ? gridLine(*y) : tickLine(*y));
            }
            m.yMarks.push_back(std::move(run));
        }
    }
}

void placePoints(Model &m, const Input &in, const PlotRow &row)
{
    const PlotBox &b = row.box;
    const double w = b.right - b.left;
    // Values beyond the shorter of the two lists have no partner and are ignored.
    const std::size_t n = std::min(in.x.size(), in.y.size());
    const YPlacer place{row, in.scale.limit};
    const Precision xp = row.placement == Placement::Floored ? row.precision : Precision::Extended;
    const Rect box{b.left, b.top, b.right, b.bottom};
    const Rect inside = b.inside();
    // One reach for all pairs, so a flag never decides whether a pair is shown.
    const double reach = in.markers[0].size + 1;
    // Every point on the scales of its axes, each range taken once: the
    // offsets flooredOffset() gives, bit for bit. A ratio to a usable limit is
    // the offset on the scale 0..limit too.
    const FlooredScale xScale(in.scale.xMin, in.scale.xMax, w, xp);
    // When neither flag holds, yScale goes unused and yAt asks the placer, which knows the
    // zero-limit and FromBottom cases.
    const bool yFloored = row.placement == Placement::Floored && !(place.limit == 0 && row.zeroLimitOnLine);
    const bool yRatio = row.placement == Placement::Ratio && place.limit != 0 && std::isfinite(place.limit);
    const FlooredScale yScale(0, place.limit, place.half(), yRatio ? Precision::Extended : row.precision);
    const double zeroY = b.zeroY();
    // Offsets through registers, not optionals in memory: the loop runs for every pair.
    const auto yAt = [&](double yv, double &y) {
        if (yFloored || yRatio) {
            double o = 0;
            if (!yScale.place(yv, o)) return false;
            y = zeroY - o;
            return true;
        }
        const std::optional<double> o = place.at(yv, yv);
        if (o) y = *o;
        return o.has_value();
    };
    m.points.reserve(n);
    m.styleOf.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double xv = in.x[i], yv = in.y[i];
        double x = 0, y = 0;
        if (row.placement == Placement::FromBottom) {
            // One unit in from the left, as the FromBottom height is one unit up; xShift plays no
            // part here.
            x = b.left + scaleOffset(xv, in.scale.xMin, in.scale.xMax, w) + 1;
        } else {
            double o = 0;
            if (!xScale.place(xv, o)) continue;
            x = b.left + (o + in.xShift);
        }
        if (!yAt(yv, y)) continue;
        // CentreInBox counts the edges as inside; the last rule goes by the marker's reach instead
        // of its centre.
        const bool shown = row.pointRule == PointRule::All ? true
                           : row.pointRule == PointRule::CentreInBox
                               ? !(x < box.x1 || x > box.x2 || y < box.y1 || y > box.y2)
                               : markerTouches(x, y, reach, inside);
        if (!shown) continue;
        // points and styleOf grow together and must stay parallel. The flag is read by input
        // index: if pair 0 is dropped, pair 1 becomes points[0] with the style from flagged[1].
        m.points.emplace_back(x, y);
        m.styleOf.push_back(flaggedAt(in.flagged, i) ? 1 : 0);
    }
}

void line(platform::Canvas &c, const Segment &s)
{
    c.line(s.from.x(), s.from.y(), s.to.x(), s.to.y(), s.colour, s.style);
}

}  // namespace

const MemberRow &memberRow(Member member)
{
    static const MemberRow rows[] = {
        {Member::Difference, QStringLiteral("差(Ｘ－Ｙ)"), QStringLiteral("差(Ｘ1-Ｘ2)"),
         QStringLiteral("差(Ｘ－Ｙ)のプロット図"), QStringLiteral("差(Ｘ1－Ｘ2)のプロット図"), true},
        {Member::Residual, QStringLiteral("残差(標準化残差)"), QStringLiteral("残差(標準化残差)"),
         QStringLiteral("直線回帰式の残差プロット図"), QStringLiteral("直線回帰式の残差プロット図"), false},
    };
    return rows[member == Member::Difference ? 0 : 1];
}

const PlotRow &graphWindowRow(Member member)
{
    // Built on the first call and shared after that. The two rows differ only in their box; the
    // rest is PlotRow's defaults.
    static const std::array<PlotRow, 2> rows = [] {
        std::array<PlotRow, 2> r;
        r[0].box = kGraphDifference.box;
        r[1].box = kGraphResidual.box;
        return r;
    }();
    return rows[member == Member::Difference ? 0 : 1];
}

Model build(const Input &in, const PlotRow &row)
{
    const PlotBox &b = row.box;
    Model m{.box = b,
            .rings = row.rings,
            .background = in.background,
            .steps = row.steps,
            .zero = {{b.left, b.zeroY()}, {b.right, b.zeroY()}, black(), row.lineStyle},
            .tickPen = row.tickPen,
            .xTicks = {},
            .yMarks = {},
            .points = {},
            .styleOf = {},
            .markers = in.markers};
    // Each call fills its own lists, so their order is free; what covers what is settled by the
    // steps.
    placeXTicks(m, in, row);
    placeYMarks(m, in, row);
    placePoints(m, in, row);
    return m;
}

void draw(platform::Canvas &c, const Model &m) { draw(c, m, m.steps); }

void draw(platform::Canvas &c, const Model &m, std::span<const StepAt> steps)
{
    for (const StepAt &at : steps) {
        // Not restored after the step, so the width also holds for later steps until another one
        // sets it.
        if (at.pen) c.setDrawWidth(*at.pen);
        switch (at.step) {
        case Step::Background: drawPlotFrame(c, m.box, m.background, m.rings); break;
        case Step::Frame: drawFrameLine(c, m.box); break;
        case Step::Zero: line(c, m.zero); break;
        case Step::XTicks: {
            // Saved and put back so that tickPen does not reach the steps that follow.
            const double width = c.state().drawWidth;
            if (m.tickPen) c.setDrawWidth(*m.tickPen);
            for (const Segment &s : m.xTicks) line(c, s);
            c.setDrawWidth(width);
            break;
        }
        case Step::YMarks: {
            const double width = c.state().drawWidth;
            for (const PenRun &run : m.yMarks) {
                // A run without a pen returns to the width from before this step, not to that of
                // the previous run.
                c.setDrawWidth(run.pen.value_or(width));
                for (const Segment &s : run.lines) line(c, s);
            }
            c.setDrawWidth(width);
            break;
        }
        // Stays in force until FullView, so Points must come between the two to be cut at the
        // frame.
        case Step::Clip: clipInside(c, m.box); break;
        case Step::Points: drawMarkers(c, m.points, m.markers, m.styleOf); break;
        case Step::FullView: c.fullView(); break;
        // Draws nothing; its effect is the pen width already set at the top of the loop.
        case Step::Pen: break;
        }
    }
}

void drawTitles(platform::Canvas &c, const SymmetricTexts &t, Member member, bool duplicates)
{
    const MemberRow &row = memberRow(member);
    c.setFont(t.face, t.textSize);
    c.setTextColour(black());
    const QPointF at = duplicates ? t.axisTitleDuplicatesAt : t.axisTitleAt;
    // Must come before the change to titleSize, since it is written in textSize.
    c.turnedText(at.x(), at.y(), duplicates ? row.axisTitleDuplicates : row.axisTitle, black());
    c.setFontSize(t.titleSize);
    c.text(t.titleAt.x(), t.titleAt.y(), duplicates ? row.titleDuplicates : row.title);
    // Without this the canvas is left at titleSize, which any text drawn next would inherit.
    if (row.restoresTextSize) c.setFontSize(t.textSize);
}

}  // namespace present::plot::symmetric
