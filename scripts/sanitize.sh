#!/bin/sh
# Builds the program and every test with AddressSanitizer and
# UndefinedBehaviorSanitizer (clang) in build-asan/ and runs the whole suite.
# The first error stops its test and fails the run.
#   JOBS        parallel compile jobs (default: all processors)
#   TEST_JOBS   parallel tests (default: JOBS)
set -e
cd "$(dirname "$0")/.."
BUILD=${SAN_BUILD:-build-asan}
JOBS=${JOBS:-$(nproc)}
TEST_JOBS=${TEST_JOBS:-$JOBS}
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Test -DKORVEL_SANITIZE=ON -DKORVEL_WERROR=ON -DKORVEL_TESTS=ON -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$BUILD" -j"$JOBS"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/sanitizers.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
cd "$BUILD"
ctest --output-on-failure --no-tests=error -j"$TEST_JOBS"
