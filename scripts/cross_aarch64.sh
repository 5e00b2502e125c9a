#!/bin/sh
# Builds the number rules, the statistics and their tests for 64-bit Arm with
# the cross compiler, optimised as users' builds are, in build-aarch64/, and
# runs the tests under qemu's user-mode emulation: the figures must be those
# of x86-64 on a processor with a fused multiply-add. GoogleTest for aarch64
# is built there too, from the source the googletest package ships.
# ./test.sh installs the cross compiler and qemu with the tests' other tools.
#   JOBS        parallel compile jobs (default: all processors)
#   TEST_JOBS   parallel tests (default: JOBS)
set -e
cd "$(dirname "$0")/.."
BUILD=${CROSS_BUILD:-build-aarch64}
JOBS=${JOBS:-$(nproc)}
TEST_JOBS=${TEST_JOBS:-$JOBS}
TOOLCHAIN=$PWD/cmake/aarch64.cmake
GTEST_SRC=/usr/src/googletest
for tool in aarch64-linux-gnu-g++ qemu-aarch64; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$0: $tool is missing: ./test.sh installs it" >&2
    exit 1
  fi
done
if [ ! -f "$GTEST_SRC/CMakeLists.txt" ]; then
  echo "$0: GoogleTest's source is missing ($GTEST_SRC): ./test.sh installs it" >&2
  exit 1
fi
mkdir -p "$BUILD"
BUILD=$(cd "$BUILD" && pwd)

# GoogleTest is built with its own flags: it is not the tree's code.
cmake -S "$GTEST_SRC" -B "$BUILD/googletest" -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$BUILD/gtest" >/dev/null
cmake --build "$BUILD/googletest" -j"$JOBS"
cmake --install "$BUILD/googletest" >/dev/null

cmake -S . -B "$BUILD/tree" -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DCMAKE_BUILD_TYPE=Release \
  -DKORVEL_CORE_ONLY=ON -DKORVEL_WERROR=ON -DKORVEL_TESTS=ON -DGTest_DIR="$BUILD/gtest/lib/cmake/GTest" >/dev/null
cmake --build "$BUILD/tree" -j"$JOBS"

# Left out under emulation, each with its reason:
#   Cp932*  converting to and from code page 932 needs glibc's iconv tables
#           (gconv modules), which Debian ships for the host's processor only,
#           not for aarch64's cross-built glibc.
LEAVE_OUT='^Cp932'
cd "$BUILD/tree"
ctest --output-on-failure --no-tests=error -j"$TEST_JOBS" -E "$LEAVE_OUT"
