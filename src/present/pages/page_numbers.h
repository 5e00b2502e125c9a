#pragma once
// Numbers the report pages read from the option copies and scale texts. A
// text that does not read as a usable number reads as 0, so a page never
// stops on what a field holds: pages read with numeric::Overflow::Zero.
#include <string_view>

#include "core/numeric/number_read.h"

namespace present::pages {

// A number of divisions: a whole number from 1 up (at most 1000), else 0.
int divisionCount(std::string_view text);

}  // namespace present::pages
