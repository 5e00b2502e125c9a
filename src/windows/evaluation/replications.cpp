/*
 * Reads a box's text as one number and accepts it as a count only if its spelling, length and
 * range all pass.
 */
#include "windows/evaluation/replications.h"

#include <cmath>

#include "core/numeric/cp932.h"
#include "core/numeric/text.h"
#include "core/numeric/number_read.h"

namespace windows::evaluation {

std::optional<int> replicationCount(std::string_view text)
{
    const std::optional<numeric::OneNumber> n = numeric::oneNumber(text);
    // "250.0" is in range by value, so only its text reveals the point; the negated range test
    // also refuses NaN.
    if (!n || n->text.find('.') != std::string::npos || cp932::byteLength(n->text) > kReplicationMaxBytes ||
        !(n->value >= kReplicationMin && n->value <= kReplicationMax))
        return std::nullopt;
    return static_cast<int>(n->value);
}

}  // namespace windows::evaluation
