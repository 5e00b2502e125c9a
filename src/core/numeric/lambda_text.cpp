#include "core/numeric/lambda_text.h"

#include "core/numeric/cp932.h"
#include "core/numeric/number_read.h"
#include "core/numeric/rounding.h"
#include "core/numeric/text.h"

namespace numeric {

LambdaCheck checkLambda(std::string_view text)
{
    LambdaCheck r{trim(text), false};
    // A number too large to read is as far out of range as any.
    double v = 0.0;
    try {
        v = val(r.text);
    } catch (const OverflowError&) {
        v = 0.0;
    }
    // A text that is not one number ("2z", a decimal comma in "2,5", an
    // exponent in "1e2", a based "&H10") is no lambda, however it starts or
    // whatever it reads as: every report prints the text.
    if (!isOneNumber(r.text) || !(v > 0.0 && v <= 1000.0) || cp932::byteLength(r.text) > 9) r = {"1.00", true};
    if (r.text.find('.') == std::string::npos) r.text += ".00";
    return r;
}

std::string checkLambdaText(std::string_view text) { return checkLambda(text).text; }

double lambdaValue(std::string_view lambdaText)
{
    try {
        return val(lambdaText);
    } catch (const OverflowError&) {
        return 0.0;
    }
}

}  // namespace numeric
