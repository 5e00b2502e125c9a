/*
 * Reads numbers from texts and turns values a page cannot use, such as infinity or 2.5 divisions,
 * into 0.
 */
#include "report/page_numbers.h"

#include <cmath>

#include "present/scale_rules.h"

namespace report {

double number(std::string_view text)
{
    const double v = korvel::scale::valueOf(text);
    return std::isfinite(v) ? v : 0;
}

int divisionCount(std::string_view text)
{
    const double v = number(text);
    return v >= 1 && v <= 1000 && v == std::floor(v) ? int(v) : 0;
}

}  // namespace report
