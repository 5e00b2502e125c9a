#pragma once
// Numbers the report pages read from the option copies and scale texts. A
// text that does not read as a usable number reads as 0, so a page never
// stops on what a field holds.
#include <string_view>

namespace report {

// The number at the start of the text; 0 for none or one too large.
double number(std::string_view text);

// A number of divisions: a whole number from 1 up (at most 1000), else 0.
int divisionCount(std::string_view text);

}  // namespace report
