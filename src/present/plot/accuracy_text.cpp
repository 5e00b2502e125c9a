/*
 * Turns bias figures and predicted values into display text and screens typed levels.
 * biasResultText formats first and then judges the digits it will show, handing them to
 * biasAboveCriterion for the comparison. storedLevel relies on x0Refusal, so a field that
 * x0Refusal rejects comes back as an empty string.
 */
#include "present/plot/accuracy_text.h"

#include "core/numeric/number_format.h"
#include "core/numeric/number_read.h"
#include "core/numeric/rounding.h"
#include "core/numeric/text.h"
#include "core/numeric/written.h"

namespace present::plot {

const char* biasCriterionText(stats::BiasCriterion c)
{
    return c == stats::BiasCriterion::TwoPercent ? "2.0" : "5.0";
}

bool biasAboveCriterion(double bias, std::string_view criterion)
{
    return numeric::above(bias, numeric::readValue(criterion, numeric::Overflow::Zero));
}

std::string biasResultText(double bias, std::string_view criterion)
{
    const std::string shown = numeric::trim(numeric::formatPicture(bias, "######.##"));
    const std::string_view digits =
        !shown.empty() && shown.front() == '%' ? std::string_view(shown).substr(1) : std::string_view(shown);
    // A bias of 2.004 against "2.0" is shown as 2.00 and gets no arrow, although the raw figure is
    // above 2.
    return biasAboveCriterion(numeric::readValue(digits, numeric::Overflow::Zero), criterion) ? shown + " ↑" : shown;
}

std::optional<X0Refusal> x0Refusal(std::string_view text)
{
    const std::optional<numeric::OneNumber> n = numeric::oneNumber(text);
    if (!n || n->text.size() > kLevelField) return X0Refusal::NotOneNumber;
    if (!stats::predictionInRange(n->value)) return X0Refusal::OutOfRange;
    return std::nullopt;
}

std::string storedLevel(std::string_view field)
{
    return numeric::isBlank(field) || x0Refusal(field) ? std::string() : numeric::trim(field);
}

std::string predictionText(double v, double slope, double intercept, std::string_view typed)
{
    if (slope == 1.0 && intercept == 0.0) return numeric::trim(typed);
    const double y = v * slope + intercept;
    // A result of 100 falls outside the open range and takes the four-decimal picture.
    const char* picture = (y > -99.9 && y < 99.9) ? "###.########" : "###########.####";
    return numeric::trim(numeric::formatPicture(y, picture));
}

}  // namespace present::plot
