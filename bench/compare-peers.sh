#!/usr/bin/env bash
# Draws the same three curves (w1 10,1, w2 10, 50 periods) at 5 000, 6 000, 60 000 and 600 000
# steps into a 688 x 414 PNG with vortella-render, gnuplot and matplotlib, each as a whole
# process, and prints the medians, the ratios peer/ours and the PNG sizes. Installs the peers
# from Debian when missing. RUNS=n runs each n times (7); STEPS="..." other step counts.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh" gnuplot-nox python3-matplotlib hyperfine

build="$top/build/release"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVORTELLA_TESTS=OFF -DVORTELLA_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target vortella-render >/dev/null
render="$build/src/vortella-render"
python=/usr/bin/python3   # Debian's, which has matplotlib
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
runs=${RUNS:-7}

printf '%-8s %12s %12s %12s %10s %10s %10s %10s %10s\n' steps vortella_s gnuplot_s matplotlib_s \
  gnu/ours mpl/ours ours_KB gnu_KB mpl_KB
for n in ${STEPS:-5000 6000 60000 600000}; do
  # The step in periods that gives exactly n steps over 50 periods.
  step=$(LC_ALL=C awk -v n="$n" 'BEGIN { printf "%.17g", 50 / n }' | tr . ,)
  hyperfine -N --style none --warmup 1 --runs "$runs" --export-json "$out/$n.json" \
    "$render --size 688x414 --step $step $out/v.png" \
    "gnuplot -e \"n=$n; out='$out/g.png'\" $top/bench/peers/curves.gp" \
    "$python $top/bench/peers/curves.py $n $out/m.png" >/dev/null
  "$python" - "$out/$n.json" "$n" "$out/v.png" "$out/g.png" "$out/m.png" <<'PY'
import json, os, sys
res = json.load(open(sys.argv[1]))["results"]
med = [r["median"] for r in res]
kb = [os.path.getsize(f) / 1000 for f in sys.argv[3:6]]
print("%-8s %12.3f %12.3f %12.3f %10.1f %10.1f %10.1f %10.1f %10.1f"
      % (sys.argv[2], med[0], med[1], med[2], med[1] / med[0], med[2] / med[0], *kb))
PY
done
