#pragma once
// Benchmarks run with the memory setting the program starts with (see
// plat::keepFreedMemory), set before the first benchmark allocates.
#include "platform/system.h"

namespace {
[[maybe_unused]] const bool kProgramMemory = (plat::keepFreedMemory(), true);
}
