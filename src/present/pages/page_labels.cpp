/*
 * Builds the X label texts of plots and passes them on to the tick-label drawing. diffXLabelTexts
 * gives one text per division line, the two ends included, and forms each through labelField.
 * drawXLabelRow takes such a list with a label step of the kind xLabelEvery returns, where 0 means
 * that no labels are drawn.
 */
#include "present/pages/page_labels.h"

#include <array>

#include "core/numeric/number_format.h"
#include "core/numeric/number_read.h"
#include "core/numeric/text.h"
#include "present/plot/axes.h"

namespace present::pages {

QString labelField(const std::string& text)
{
    const QString t = QString::fromStdString(numeric::trim(text));
    if (t.isEmpty()) return {};
    // The blanks in front guarantee 20 characters to cut from: "12.5" grows to 24, of which 16
    // blanks and the text remain. A text longer than 20 loses its leading characters.
    const QString padded = QString(20, QLatin1Char(' ')) + t;
    return padded.right(20);
}

int xLabelEvery(int divisions, int pageScale)
{
    if (divisions < 4 || divisions > 10) return 0;
    // The tables are indexed by divisions - 4. Each entry of `both` is the least common multiple
    // of the two above it: 7 divisions give 2 and 3, hence 6, so labels stand at 0 and 6 only.
    static constexpr std::array<int, 7> full{1, 1, 2, 2, 2, 2, 2};
    static constexpr std::array<int, 7> half{2, 2, 3, 3, 4, 4, 5};
    static constexpr std::array<int, 7> both{2, 2, 6, 6, 4, 4, 10};
    const auto i = std::size_t(divisions - 4);
    return pageScale == 1 ? full[i] : pageScale == 2 ? half[i] : both[i];
}

std::vector<QString> diffXLabelTexts(const std::string& minText, const std::string& maxText, int divisions, int d)
{
    // The size is at least 1, so a zero or negative count still returns one empty text.
    std::vector<QString> out(std::size_t(std::max(0, divisions) + 1));
    if (divisions <= 0) return out;
    // Read as every page reads a field: a page never stops on what one holds.
    const auto value = [](std::string_view t) {
        return numeric::readValue(t, numeric::Overflow::Zero, numeric::Digits::Implied);
    };
    // The ends are formatted first and then read back, so the inner labels divide the printed
    // scale and not the typed one. Printed ends of 0 and 10 with 4 divisions give a step of 2.5
    // and inner values 2.5, 5 and 7.5.
    const auto lo = numeric::formatX(value(minText), d);
    const auto hi = numeric::formatX(value(maxText), d);
    if (!lo || !hi) return out;
    const double min = value(*lo);
    const double step = (value(*hi) - min) / divisions;
    out[0] = labelField(*lo);
    for (int k = 1; k < divisions; ++k)
        if (const auto t = numeric::formatX(step * k + min, d)) out[std::size_t(k)] = labelField(*t);
    out[std::size_t(divisions)] = labelField(*hi);
    return out;
}

bool hasPoint(const QString& minField) { return minField.contains(QLatin1Char('.')); }

void drawXLabelRow(platform::Canvas& c, const present::plot::PlotBox& box, int divisions, int every,
                   const std::vector<QString>& fields, const XLabelRow& row)
{
    // The test for an empty list must come before fields.front() below.
    if (every <= 0 || fields.empty()) return;
    present::plot::AxesStyle a;
    a.left = box.left;
    a.top = box.top;
    a.right = box.right;
    a.bottom = box.bottom;
    a.xDivisions = divisions;
    present::plot::TickLabelStyle l;
    l.size = row.size;
    l.every = every;
    l.dx = -(hasPoint(fields.front()) ? row.shiftPoint : row.shiftPlain);
    l.dy = row.drop;
    present::plot::drawTickLabels(c, a, present::plot::Axis::X, l, fields);
}

}  // namespace present::pages
