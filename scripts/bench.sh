#!/usr/bin/env bash
# Builds the benchmarks optimised and runs them: medians of five repetitions (REPS=n for
# another count). Arguments go to every benchmark program, e.g.
#   scripts/bench.sh --benchmark_filter='OrthogonalRedraw|DepthComposition'
# "Time" is wall-clock; "CPU" is the process's processor time over all threads where a
# benchmark runs on both cores, which a busy machine disturbs less.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
build="$top/build/bench"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVORTELLA_TESTS=OFF -DVORTELLA_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
reps=${REPS:-5}
# Every benchmark program (the build folder also holds directories named bench_*_autogen).
status=0
for b in "$build"/bench/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_repetitions="$reps" --benchmark_report_aggregates_only=true "$@" \
    | grep -E '^(Benchmark|-{10,}|.*_median )' || status=1
done
exit $status
