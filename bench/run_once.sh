#!/bin/sh
# Every benchmark of BUILD_DIR (default build/) run once with a short minimum
# time, on Qt's offscreen platform unless QT_QPA_PLATFORM names another. A
# benchmark that crashes, fails, hangs or reports an error fails the run; the
# figures of so short a run are no measurement (the compare scripts are).
#   bench/run_once.sh [BUILD_DIR]
#   BENCH_MIN_TIME   seconds per benchmark at least (default 0.01)
#   BENCH_TIMEOUT    seconds one benchmark executable may take (default 300)
set -u
build=$(cd "${1:-build}" && pwd) || exit 2
min=${BENCH_MIN_TIME:-0.01}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A benchmark that leaves a file behind leaves it here, not in the checkout.
cd "$work" || exit 2
status=0 count=0 start=$(date +%s)
for b in "$build"/bench_*; do
    [ -f "$b" ] && [ -x "$b" ] || continue
    name=$(basename "$b")
    count=$((count + 1))
    t0=$(date +%s)
    timeout "${BENCH_TIMEOUT:-300}" "$b" --benchmark_min_time="$min" \
        --benchmark_out="$work/$name.json" --benchmark_out_format=json >"$work/$name.log" 2>&1
    rc=$?
    took=$(($(date +%s) - t0))
    if [ "$rc" -ne 0 ]; then
        echo "FAILED $name: exit $rc after ${took}s"
        tail -n 20 "$work/$name.log"
        status=1
    elif grep -q '"error_occurred": true' "$work/$name.json"; then
        echo "FAILED $name: a benchmark reported an error"
        grep '^      "name"\|"error_message"' "$work/$name.json" | grep -B 1 '"error_message"'
        status=1
    else
        echo "ok $name (${took}s)"
    fi
done
if [ "$count" -eq 0 ]; then
    echo "no benchmark in $build (is Google Benchmark installed?)"
    exit 1
fi
echo "$count benchmark executables in $(($(date +%s) - start))s"
exit $status
