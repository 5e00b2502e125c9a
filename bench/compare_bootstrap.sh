#!/bin/sh
# Bootstrap speed beside the bare one-core loop, in one run, on 40,000 pairs x 3,000 replicates:
# the engine on every core and on one, the whole evaluation run and its bootstrap stage (the
# progress window from appearing to vanishing), each as a ratio to the bare loop.
# usage: compare_bootstrap.sh BUILD_DIR [ROUNDS]   (a Release build holding bench_bootstrap and
# bench_boot_run; the bare loop's source and data generator are taken from ../shared/bench)
set -e
PY=${PYTHON:-python3}   # a Python with NumPy (Debian: python3-numpy)
B=$(cd "$1" && pwd); here=$(cd "$(dirname "$0")" && pwd); rounds=${2:-3}
peer=${PEER_DIR:-$here/../../shared/bench}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
$PY "$peer/gen_data.py" 40000 "$tmp/p.csv"
g++ -O2 -o "$tmp/bare" "$peer/bare_bootstrap.cpp"
best() { sort -n | head -n 1; }
# The best real time in seconds of the benchmarks FILTER of program BENCH.
ms() { QT_QPA_PLATFORM=offscreen "$B/$1" --benchmark_filter="$2" --benchmark_format=json 2>/dev/null |
       $PY -c 'import json,sys; b=json.load(sys.stdin)["benchmarks"]; print(min(x["real_time"]*{"ms":1e-3,"us":1e-6,"ns":1e-9,"s":1}[x["time_unit"]] for x in b))'; }
for i in $(seq "$rounds"); do
  bare=$(for j in 1 2 3; do "$tmp/bare" "$tmp/p.csv" 3000 | sed 's/.*boot3000=\([0-9.]*\)s.*/\1/'; done | best)
  engine=$(ms bench_bootstrap 'BM_BootstrapEngine/40000/3000/0/')
  one=$(ms bench_bootstrap 'BM_BootstrapEngine/40000/3000/1/')
  run=$(ms bench_boot_run 'BM_EvaluationRun/40000/3000/0')
  stage=$(ms bench_boot_run 'BM_BootstrapStage/40000/3000/1')
  $PY - "$bare" "$engine" "$one" "$run" "$stage" "$(cut -d' ' -f1-3 /proc/loadavg)" <<'PY'
import sys
bare, engine, one, run, stage = map(float, sys.argv[1:6])
print(f"round (load {sys.argv[6]})")
print(f"  bare loop, one core:    {bare:.3f} s")
print(f"  engine, every core:     {engine:.3f} s = {engine/bare:.2f}x the bare loop (goal <= 0.5x)")
print(f"  engine, one core:       {one:.3f} s = {one/bare:.2f}x")
print(f"  whole run:              {run:.3f} s = {run/bare:.2f}x the bare loop (goal <= 1.5x)")
print(f"  stage, windows shown:   {stage:.3f} s = {stage/bare:.2f}x")
PY
done
