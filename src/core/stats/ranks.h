#pragma once
// Mid-ranks with a tolerance for ties, the ranks behind Spearman's rs.
//
// Positions 1..N go to the values in ascending order (equal values in their
// order of input). A value joins the current tie group when it lies within
// 0.00001 (single precision, strictly less) of the group's first value, the
// smallest one, not of the member before it. Every member of a group of m
// values that opens at position J gets (2J + m - 1) / 2.
#include <span>
#include <vector>

#include "core/stats/cancel.h"

namespace stats {

// The tie tolerance, the single-precision 0.00001 widened to double.
inline constexpr double kTieTolerance = static_cast<double>(0.00001f);

// Ranks `values` into `ranks` (same size). Returns false, with the ranks
// unusable, when the poll asked to stop; it is asked at the start, between
// the passes and every 4096 values of a pass. Values must lie below 1E10.
bool tieRanks(std::span<const double> values, std::span<double> ranks, const CancelPoll& cancelled = {});

// Convenience form without cancel.
std::vector<double> tieRanks(std::span<const double> values);

}  // namespace stats
