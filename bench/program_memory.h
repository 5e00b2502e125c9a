#pragma once
// Benchmarks run with the memory setting the program starts with (see
// platform::keepFreedMemory), set before the first benchmark allocates.
#include "platform/system.h"

namespace {
[[maybe_unused]] const bool kProgramMemory = (platform::keepFreedMemory(), true);
}
