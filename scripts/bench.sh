#!/usr/bin/env bash
# Builds the benchmarks optimised and runs them: medians of five repetitions.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
cmake -S "$top" -B "$top/build/release" -DCMAKE_BUILD_TYPE=Release -DVORTELLA_TESTS=OFF -DVORTELLA_BENCH=ON
cmake --build "$top/build/release" -j"$(nproc)"
for b in "$top"/build/release/bench/bench_*; do
  [ -x "$b" ] || continue
  "$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
done
