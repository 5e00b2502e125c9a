#pragma once
// The error-variance ratio lambda as the user types it: the one rule for the
// lambda box and the calculation alike, and the number the formulas use.
#include <string>
#include <string_view>

namespace numeric {

// The trimmed text is kept when it is one number (isOneNumber: no exponent,
// no based number), 0 < value <= 1000 and at most 9 bytes long (code page
// 932), otherwise it is refused and becomes "1.00"; ".00" is appended when
// it has no point. What the rule keeps, it keeps again.
struct LambdaCheck {
    std::string text;
    bool refused = false;
};
LambdaCheck checkLambda(std::string_view text);
// The text the rule keeps.
std::string checkLambdaText(std::string_view text);

// The lambda used in the formulas: the leading number of the text (0 for a
// number too large to read).
double lambdaValue(std::string_view lambdaText);

}  // namespace numeric
