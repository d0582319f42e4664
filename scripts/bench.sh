#!/usr/bin/env bash
# Builds the benchmarks optimised and runs them: medians of five repetitions.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
build="$top/build/bench"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVORTELLA_TESTS=OFF -DVORTELLA_BENCH=ON
cmake --build "$build" -j"$(nproc)"
# Every benchmark program (the build folder also holds directories named bench_*_autogen).
status=0
for b in "$build"/bench/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@" \
    | grep -E '^(Benchmark|-{10,}|.*_median )' || status=1
done
exit $status
