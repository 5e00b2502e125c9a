#!/bin/sh
# The calculation and the open-and-calculate benchmarks side by side with a
# NumPy/SciPy user's load-and-calculate on the same file, in one run, and
# beside them the data list taking the 40,000 rows (row by row, and all at
# once as OPEN and the pastes fill it), which has no peer:
#   bench/compare_numpy.sh BUILD_DIR PEER_DIR [ROUNDS]
# BUILD_DIR holds the Release benchmarks; PEER_DIR holds gen_data.py and
# peer_numpy_open.py. The peer runs on PYTHON when it is set, else on the
# first of python3 and /usr/bin/python3 that imports numpy (with scipy). The
# list runs on Qt's offscreen platform unless QT_QPA_PLATFORM names another.
# Each ratio is of best against best: the peer's script gives the best of
# five runs, and the calculation and the open-and-calculate are the best of
# five runs too (each run the mean of its iterations), their mean beside.
set -eu
build=$1
peer=$2
rounds=${3:-3}
hasNumpy() { "$1" -c 'import numpy, scipy' >/dev/null 2>&1; }
if [ -n "${PYTHON:-}" ]; then
    py=$PYTHON
    hasNumpy "$py" || { echo "compare_numpy.sh: PYTHON=$py cannot import numpy and scipy" >&2; exit 1; }
else
    py=
    for candidate in python3 /usr/bin/python3; do
        if hasNumpy "$candidate"; then py=$candidate; break; fi
    done
    [ -n "$py" ] || { echo "compare_numpy.sh: no python imports numpy and scipy (tried python3, /usr/bin/python3); set PYTHON" >&2; exit 1; }
fi
file=$(mktemp --suffix=.csv)
trap 'rm -f "$file"' EXIT
"$py" "$peer/gen_data.py" 40000 "$file"
ms() { sed -n "s/^$1[^ ]* *\([0-9.]*\) ms.*/\1/p" | head -n 1; }
runs=5  # as many as the peer's
best() { grep "^$1" | grep -v '_\(mean\|median\|stddev\|cv\) ' | sed -n 's/^[^ ]* *\([0-9.]*\) ms.*/\1/p' | sort -g | head -n 1; }
meanOf() { sed -n "s/^$1[^ ]*_mean *\([0-9.]*\) ms.*/\1/p" | head -n 1; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
i=1
while [ "$i" -le "$rounds" ]; do
    set -- $("$py" "$peer/peer_numpy_open.py" "$file")
    numpy_open=$1 numpy_calc=$2
    out=$("$build/bench_calc" --benchmark_filter=BM_Calculation40000 --benchmark_repetitions=$runs 2>/dev/null)
    calc=$(echo "$out" | best BM_Calculation40000) calc_mean=$(echo "$out" | meanOf BM_Calculation40000)
    out=$(KORVEL_BENCH_PAIRS=$file "$build/bench_open_calc" --benchmark_repetitions=$runs 2>/dev/null)
    open=$(echo "$out" | best BM_OpenAndCalculate40000) open_mean=$(echo "$out" | meanOf BM_OpenAndCalculate40000)
    rows=$(QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$build/bench_list_rows" 2>/dev/null)
    added=$(echo "$rows" | ms BM_ListAddRows) at_once=$(echo "$rows" | ms BM_ListNewRowsShowLast)
    again=$(echo "$rows" | ms BM_ListSetRows)
    echo "round $i: calculation $calc ms / NumPy $numpy_calc ms = $(ratio "$calc" "$numpy_calc")x" \
         "(mean of the $runs runs $calc_mean ms);" \
         "open + calculate $open ms / NumPy $numpy_open ms = $(ratio "$open" "$numpy_open")x" \
         "(mean of the $runs runs $open_mean ms);" \
         "list of 40,000 rows $added ms row by row, $at_once ms at once (new rows, shown to the last), $again ms the same rows again;" \
         "load $(cut -d' ' -f1-3 /proc/loadavg)"
    i=$((i + 1))
done
