// The number reader (the value of a text).
#include "core/numeric/number_read.h"
#include "core/numeric/rounding.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const numeric::NumberReading r = numeric::readNumber(text);
        if (r.used > text.size()) std::abort();
        if (!std::isfinite(r.value)) std::abort();  // too large throws instead
        const double v = numeric::val(text);
        if (!std::isfinite(v)) std::abort();
        (void)numeric::valTyped(text);
        (void)numeric::roundHalfEven(v);
        (void)numeric::roundR(v, 4);
    } catch (const numeric::OverflowError&) {
    }
    return 0;
}
