// The number reader (the value of a text).
#include "core/numeric/number_read.h"
#include "core/numeric/cp932.h"
#include "core/numeric/rounding.h"
#include "core/numeric/text.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The one reading the packing takes gives what each reader gives alone.
    const numeric::TextReading once = numeric::readText(text);
    if (once.startsNumber != numeric::startsNumber(text)) std::abort();
    if (once.wholeNumber != numeric::isWholeNumber(text)) std::abort();
    const std::optional<double> inRange = numeric::readValueInRange(text);
    if (once.value.has_value() != inRange.has_value()) std::abort();
    if (inRange && std::memcmp(&*once.value, &*inRange, sizeof(double)) != 0) std::abort();
    // A data set's value read once: the same reading, its decimals and its length.
    const numeric::ValueReading v = numeric::readValueText(text);
    if (v.number.startsNumber != once.startsNumber || v.number.wholeNumber != once.wholeNumber) std::abort();
    if (v.number.value.has_value() != once.value.has_value()) std::abort();
    if (once.value && std::memcmp(&*once.value, &*v.number.value, sizeof(double)) != 0) std::abort();
    if (v.decimals != numeric::decimalCount(text) || v.bytes != cp932::byteLength(text)) std::abort();
    if (v.ascii != cp932::isAscii(text)) std::abort();
    // One number as a box takes it is a whole number to every reader, once
    // the blanks around it are gone, and reads as the value it gives.
    if (const std::optional<numeric::OneNumber> one = numeric::oneNumber(text)) {
        if (one->text != numeric::trim(text) || !numeric::isWholeNumber(one->text)) std::abort();
        const double read = numeric::readValue(one->text, numeric::Overflow::SignedInfinity);
        if (std::memcmp(&read, &one->value, sizeof(double)) != 0) std::abort();
        if (numeric::notOneNumber(text)) std::abort();
    } else if (numeric::notOneNumber(text) == numeric::isBlank(text)) {
        std::abort();
    }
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
