#!/bin/sh
# Installs what is missing (the program's packages and the tests' tools),
# builds the programs, every test and benchmark, and runs every test.
#   ./test.sh           unoptimised, with the checks of a checked build, in build-test/
#   ./test.sh release   the optimised build ./run.sh makes and starts, in build/
set -e
cd "$(dirname "$0")"
case "${1:-}" in
  release) BUILD=build TYPE=Release ;;
  "") BUILD=build-test TYPE=Test ;;
  *) echo "usage: $0 [release]" >&2; exit 2 ;;
esac
# A warning stops the tests' build, not the user's (run.sh).
scripts/setup.sh "$BUILD" "$TYPE" ON ON
export QT_QPA_PLATFORM=offscreen
cd "$BUILD"
ctest --output-on-failure --no-tests=error -j"$(nproc)"
