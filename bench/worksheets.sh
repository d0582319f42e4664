#!/usr/bin/env bash
# Writes 30 different worksheets with vortella-render in one run (the first nine example lessons with
# and without answers, in Russian and English, and twelve frequency ratios with their phases),
# each as a whole process, and the same 30 command lines as the orthogonal picture's PNG, and
# prints both totals, the time a worksheet takes and the ratio worksheet / PNG. RUNS=n repeats
# the whole run n times (3) and takes the medians; PIN=2,3 runs on those processors (taskset).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build/release"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVORTELLA_TESTS=OFF -DVORTELLA_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target vortella-render >/dev/null
render="$build/src/vortella-render"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
runs=${RUNS:-3}
pin=()
if [[ -n "${PIN:-}" ]]; then pin=(taskset -c "$PIN"); fi

# The 30 command lines, one a line, without the output.
lines=()
for lesson in $(ls "$top"/examples/*.vortella | head -n 9); do
  lines+=("--lesson $lesson")
  lines+=("--lesson $lesson --no-answers --lang en")
done
for ratio in "1 2" "2 3" "3 4" "1 3" "3 5" "4 5"; do
  set -- $ratio
  lines+=("--w1 $((10 * $1)) --w2 $((10 * $2)) --tmax 10 --step 0,005 --alfa 0 --beta 0")
  lines+=("--w1 $((10 * $1)) --w2 $((10 * $2)) --fi1 45 --tmax 10 --step 0,005 --alfa 30 --beta 20 --monochrome")
done
[ ${#lines[@]} -eq 30 ] || { echo "expected 30 command lines, not ${#lines[@]}" >&2; exit 1; }

# Seconds for all lines, writing each as OUTPUT-kind $1.
whole_run() {
  local kind=$1 start end i=0
  start=$(date +%s.%N)
  for line in "${lines[@]}"; do
    i=$((i + 1))
    # shellcheck disable=SC2086
    if [ "$kind" = worksheet ]; then
      "${pin[@]}" "$render" $line --worksheet "$out/w$i.pdf" || exit 1
    else
      # The picture's line without what only a worksheet takes.
      local picture=${line/--monochrome/}
      "${pin[@]}" "$render" ${picture/--no-answers/} "$out/p$i.png" || exit 1
    fi
  done
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN {print b - a}'
}

median() { sort -g | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

sheets=() pictures=()
for _ in $(seq 1 "$runs"); do
  sheets+=("$(whole_run worksheet)") || exit 1
  pictures+=("$(whole_run picture)") || exit 1
done
ws=$(printf '%s\n' "${sheets[@]}" | median)
ps=$(printf '%s\n' "${pictures[@]}" | median)
echo "$(lscpu | sed -n 's/^Model name: *//p'), $(nproc) processors${PIN:+, pinned to $PIN}," \
  "load $(cut -d' ' -f1-3 /proc/loadavg)"
awk -v w="$ws" -v p="$ps" -v kb="$(du -ck "$out"/w*.pdf | tail -n1 | cut -f1)" 'BEGIN {
  printf "30 worksheets: %.2f s (%.0f ms each, %d KB in all); the same 30 lines as PNG: %.2f s; ratio %.1f\n",
    w, w * 1000 / 30, kb, p, w / p }'
