#include "windows/evaluation/replications.h"

#include <cmath>

#include "core/numeric/cp932.h"
#include "core/numeric/text.h"
#include "core/numeric/number_read.h"
#include "present/scale_rules.h"

namespace windows::evaluation {

Replications checkReplications(std::string_view countText, std::string_view valueText)
{
    const double value = std::floor(numeric::readValue(valueText, numeric::Overflow::SignedInfinity));
    Replications r;
    r.text = std::string(countText);
    r.refused = !(value >= kReplicationMin && value <= kReplicationMax) ||
                cp932::byteLength(countText) > kReplicationMaxBytes;
    if (r.refused || r.text.find('.') != std::string::npos) {
        r.text = kReplicationDefault;
        r.count = std::stoi(kReplicationDefault);
    } else {
        r.count = static_cast<int>(value);
    }
    r.text = numeric::trim(r.text);
    return r;
}

}  // namespace windows::evaluation
