#pragma once
// Running out of memory on demand: the n-th allocation after arming throws
// std::bad_alloc, once. The test executable's operator new counts while
// armed and passes everything else to malloc.
#include <functional>

namespace testutil {

// Arms the failure of the n-th allocation from now (n >= 1).
void failAllocation(long n);
// Disarms; true when the armed allocation was reached and failed.
bool allocationFailed();
// The number of allocations `f` makes (nothing fails meanwhile).
long allocationsOf(const std::function<void()>& f);

}  // namespace testutil
