#!/usr/bin/env bash
# Builds every fuzz target (fuzz/fuzz_*.cpp) with clang, libFuzzer and ASan+UBSan in a build
# folder of its own, and runs each over its seeds and a fixed number of inputs libFuzzer makes
# from them (the same ones on every run: the random seed is fixed). A finding fails the run.
#   scripts/fuzz.sh [--build DIR] [--runs N]      defaults: build/fuzz, 4000
# Exits 77 (the tests' "skipped") with the reason when clang or its fuzzer runtime is missing.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build/fuzz"
runs=4000
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    *) echo "usage: $0 [--build DIR] [--runs N]" >&2; exit 2 ;;
  esac
done

clang=$(command -v clang++ || true)
if [ -z "$clang" ]; then
  echo "skipped: no clang++ (Debian's clang)"
  exit 77
fi
if ! echo 'extern "C" int LLVMFuzzerTestOneInput(const char *, unsigned long) { return 0; }' |
    "$clang" -x c++ -fsanitize=fuzzer - -o /dev/null 2>/dev/null; then
  echo "skipped: clang++ has no libFuzzer (Debian's libclang-rt-14-dev)"
  exit 77
fi

CXX="$clang" cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORTELLA_FUZZ=ON \
  -DVORTELLA_TESTS=OFF -DVORTELLA_BENCH=OFF >"$build.configure.log" 2>&1 \
  || { cat "$build.configure.log"; exit 1; }
cmake --build "$build" --target vortella_fuzz_targets -j"${VORTELLA_FUZZ_JOBS:-4}"

failed=0
count=0
while IFS=$'\t' read -r program seeds dict; do
  [ -n "$program" ] || continue
  name=$(basename "$program")
  # New inputs go to a corpus of this run; the seeds stay as they are.
  corpus="$build/corpus/$name"
  rm -rf "$corpus" && mkdir -p "$corpus"
  options=(-runs="$runs" -seed=1 -max_len=65536 -print_final_stats=0)
  [ -n "$dict" ] && options+=(-dict="$dict")
  count=$((count + 1))
  if "$program" "${options[@]}" "$corpus" "$seeds" >"$build/$name.log" 2>&1; then
    echo "$name: $runs inputs after the seeds, none failed"
  else
    failed=$((failed + 1))
    echo "$name: FAILED"
    tail -n 60 "$build/$name.log"
  fi
done <"$build/fuzz-targets.tsv"
[ "$count" -gt 0 ] || { echo "no fuzz target was built"; exit 1; }
echo "fuzz: $((count - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
