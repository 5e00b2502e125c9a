#!/bin/sh
# Builds the libFuzzer targets of the readers (clang) in build-fuzz/ and runs
# each for a bounded number of executions, starting from its seed corpus in
# fuzz/corpus/<target>. New inputs go to build-fuzz/corpus/<target>, crashes
# to build-fuzz/findings/. Usage: scripts/fuzz.sh [runs] [target...]
#   runs      executions per target (default 1000000)
#   MAX_TIME  seconds per target at most (default 300)
set -e
cd "$(dirname "$0")/.."
BUILD=build-fuzz
RUNS=${1:-1000000}
[ $# -gt 0 ] && shift
TARGETS=${*:-"fuzz_pair_file fuzz_record_file fuzz_title_update fuzz_fixed_record fuzz_paste_scan fuzz_number_read"}
cmake -S . -B "$BUILD" -DKORVEL_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$BUILD" -j"${JOBS:-$(nproc)}"
mkdir -p "$BUILD/findings"
status=0
for t in $TARGETS; do
  mkdir -p "$BUILD/corpus/$t"
  echo "== $t"
  if ! "$BUILD/$t" -runs="$RUNS" -max_total_time="${MAX_TIME:-300}" -max_len=65536 -rss_limit_mb=4096 \
       -print_final_stats=1 -artifact_prefix="$BUILD/findings/$t-" \
       "$BUILD/corpus/$t" "fuzz/corpus/$t" 2>"$BUILD/$t.log"; then
    status=1
    echo "   FOUND: see $BUILD/$t.log and $BUILD/findings/"
  fi
  grep -E "^stat::number_of_executed_units|^Done|ERROR" "$BUILD/$t.log" || true
done
exit $status
