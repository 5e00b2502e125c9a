#!/bin/sh
# Records the golden drawings again (tests/data/golden/): builds the golden
# test in BUILD (default build-test, configured as the Test build when it is
# new) and runs it with KORVEL_UPDATE_GOLDEN=1, which rewrites every case's
# file in the source tree. Commit the changed files with the reason the
# drawings changed; `git diff --stat tests/data/golden` shows which cases.
#   BUILD   build folder (default build-test)
#   JOBS    parallel compile jobs (default: all processors)
set -e
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build-test}
JOBS=${JOBS:-$(nproc)}
[ -f "$BUILD/CMakeCache.txt" ] || cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Test -DKORVEL_TESTS=ON >/dev/null
cmake --build "$BUILD" --target test_golden -j"$JOBS"
QT_QPA_PLATFORM=offscreen KORVEL_UPDATE_GOLDEN=1 "$BUILD/test_golden" "$@"
git status --short tests/data/golden
