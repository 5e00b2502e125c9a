#include "present/pages/page_numbers.h"

#include <cmath>

#include "core/numeric/number_read.h"

namespace report {

int divisionCount(std::string_view text)
{
    const double v = num::readValue(text, num::Overflow::Zero);
    return v >= 1 && v <= 1000 && v == std::floor(v) ? int(v) : 0;
}

}  // namespace report
