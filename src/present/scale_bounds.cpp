/*
 * Checks and compares what the scale boxes of a plot hold, both as text and as numbers. Bounds and
 * interval limits come from the largest values stored in the plot's scale, with the axis
 * arithmetic left to stats. Whether a value stays the user's rests on anotherNumber and, built on
 * it, writtenAgainIn, which the showing and keeping functions call before they set a box's typed
 * flag.
 */
#include "present/scale_bounds.h"

#include <cmath>
#include <utility>

#include "core/numeric/numeric.h"
#include "platform/dialogs.h"
#include "platform/form_window.h"
#include "present/program_error.h"

namespace present::scale {

Reference boundsOf(const records::PlotScale& scale, records::ScaleBox b)
{
    if (b == records::ScaleBox::YInterval) return showable(referenceOf(scale.yLargest), scale.decimals);
    return showable(holdingData(referenceOf(scale.xHigh), scale.xLow), scale.decimals);
}

stats::IntervalLimit windowInterval(const records::PlotScale& scale, records::ScaleBox b, double value, int d,
                                    int divisions, double minimum, stats::Reach reach)
{
    // The Y axis is measured from zero, so the caller's minimum counts only for an X box.
    const bool symmetric = b == records::ScaleBox::YInterval;
    return stats::limitInterval(value, d, divisions, symmetric ? scale.yLargest : scale.xHigh,
                                symmetric ? 0.0 : minimum, stats::LowerLimit::Unit, reach);
}

bool windowAxisReaches(const records::PlotScale& scale, records::ScaleBox b, double interval, int d, int divisions,
                       double minimum)
{
    const bool symmetric = b == records::ScaleBox::YInterval;
    // The tests on the left run first, so axisReaches is never asked with no divisions or a value
    // that is not finite. The interval's sign is ignored.
    return divisions > 0 && std::isfinite(interval) && std::isfinite(minimum) &&
           stats::axisReaches(symmetric ? 0.0 : minimum, std::fabs(interval), d, divisions,
                              symmetric ? scale.yLargest : scale.xHigh);
}

double minimumInForce(const std::string& boxText, const std::string& acceptedText,
                      const std::optional<Reference>& ref, int d)
{
    const bool passes = !numeric::notOneNumber(boxText) && textPasses(boxText, BoxKind::Minimum, ref);
    const std::string& text = passes ? boxText : acceptedText;
    const double v = numeric::readValue(numeric::trimmed(text), numeric::Overflow::SignedInfinity);
    // An accepted text that overflows reads as an infinity and gives a minimum of 0.
    return std::isfinite(v) ? numeric::roundR(v, d) : 0.0;
}

int selectedDivisions(platform::Control& list)
{
    const int i = list.index();
    if (i < 0) return 0;
    return int(std::floor(numeric::readValue(list.item(i), numeric::Overflow::Zero)));
}

bool anotherNumber(const std::string& before, const std::string& now)
{
    // A blank is compared as text, so it differs from "0" but not from another blank.
    if (numeric::isBlank(before) || numeric::isBlank(now)) return numeric::trim(before) != numeric::trim(now);
    const double a = numeric::readValue(before, numeric::Overflow::SignedInfinity);
    const double b = numeric::readValue(now, numeric::Overflow::SignedInfinity);
    // Two texts that overflow with the same sign read as the same infinity and count as one
    // number.
    return !(a == b);
}

bool writtenAgainIn(const std::string& before, const std::string& now, int d)
{
    if (!anotherNumber(before, now)) return true;
    if (numeric::isBlank(before) || numeric::isBlank(now)) return false;
    const double a = numeric::readValue(before, numeric::Overflow::SignedInfinity);
    const double b = numeric::readValue(now, numeric::Overflow::SignedInfinity);
    // The test runs one way: with d = 2, "1.234" rewritten as "1.23" passes, while "1.23" becoming
    // "1.234" is a new value.
    return std::isfinite(a) && numeric::roundR(a, d) == b;
}

void acceptBoxText(records::PlotScale::Box& box, const std::string& text, Whose whose)
{
    const std::string t = numeric::trim(text);
    box.typed = whose == Whose::User;
    box.text = t;
}

void showDrawnText(records::PlotScale& plot, records::ScaleBox b, const std::string& text, int d)
{
    records::PlotScale::Box& box = plot[b];
    const bool typed = box.typed;
    // Compared before show() puts the new text in force, since the old text is needed here.
    const bool again = writtenAgainIn(box.text, text, d);
    plot.show(b, text);
    if (again) box.typed = typed;
}

void keepWhoseWrittenAgain(records::PlotScale& now, const records::PlotScale& before, int d)
{
    for (std::size_t i = 0; i < now.boxes.size(); ++i) {
        records::PlotScale::Box& box = now.boxes[i];
        const records::PlotScale::Box& was = before.boxes[i];
        // The flag is only ever raised here, never cleared.
        if (was.typed && !box.name.empty() && writtenAgainIn(was.text, box.text, d)) box.typed = true;
    }
}

void keepWhoseReadBack(records::WindowScales& shown, const records::WindowScales& returned, int d)
{
    keepWhoseWrittenAgain(shown.difference, returned.difference, d);
    keepWhoseWrittenAgain(shown.residual, returned.residual, d);
}

bool TooSmallTeller::tellOwed(platform::FormWindow& owner)
{
    // The debt is cleared even when the act has already told it. Both flags are settled before the
    // message opens, so a call made while it is open tells nothing twice.
    if (!std::exchange(owed_, false) || std::exchange(told_, true)) return false;
    platform::msgBox(&owner, kTooSmallText, kBadDataTitle, platform::Buttons::OK, platform::Icon::Information);
    return true;
}

std::optional<double> guideReading(double shown, double value, int d)
{
    const auto mask = numeric::guideMask(d);
    if (!mask) return std::nullopt;
    const double n = numeric::readValue(numeric::formatPicture(shown, *mask), numeric::Overflow::Zero);
    return keptReading(n, value, d);
}

double keptReading(double read, double value, int d)
{
    // With d = 2, a value of 0.004 that reads 0 is kept as 0.004, while 0.5 reading 0 gives 0.
    return read == 0 && value != 0 && std::fabs(value) < std::pow(10.0, -d) ? value : read;
}

}  // namespace present::scale
