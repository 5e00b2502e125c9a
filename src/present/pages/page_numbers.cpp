/*
 * Turns a text into a division count, with 0 for a fraction or a value outside 1 to 1000.
 */
#include "present/pages/page_numbers.h"

#include <cmath>

#include "core/numeric/number_read.h"

namespace present::pages {

int divisionCount(std::string_view text)
{
    const double v = numeric::readValue(text, numeric::Overflow::Zero);
    // The range is tested before the conversion, so int(v) cannot overflow.
    return v >= 1 && v <= 1000 && v == std::floor(v) ? int(v) : 0;
}

}  // namespace present::pages
