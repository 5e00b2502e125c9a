#pragma once
// The long loops of the calculation can be stopped from the keyboard; the
// statistics know nothing of keys, they only ask a callback now and then.
#include <functional>

namespace stats {

// Returns true when the user wants the work stopped. An empty poll never stops.
using CancelPoll = std::function<bool()>;

inline bool cancelRequested(const CancelPoll& poll) { return poll && poll(); }

}  // namespace stats
