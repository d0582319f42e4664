#!/usr/bin/env bash
# Draws the same three curves (w1 10,1, w2 10, 50 periods) at 5 000, 60 000 and 600 000 steps
# into a 688 x 414 PNG with vortella-render, matplotlib and gnuplot, each as a whole process,
# and prints the medians, the ratios peer/ours and the PNG sizes. The headline peer is
# matplotlib drawing the same picture in 2-D (bench/peers/curves2d.py: the points projected as
# ours, three lines and the axes); its 3-D plot (curves.py, mplot3d with axes) is the second
# line, gnuplot's 2-D plot (curves2d.gp) the third. Our rows: the dimetric picture, the
# orthogonal one and the orthogonal one in depth order, each against the peers' picture of
# that view (the 3-D plot against all). Installs the peers from Debian when missing.
# RUNS=n runs each n times (7); STEPS="..." other step counts; PIN=2,3 runs everything on
# those processors (taskset), as the figures in docs/performance.md were taken; BEFORE=FILE
# times another vortella-render too (an earlier build) and adds its time and its ratio to ours.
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
pin=()
if [[ -n "${PIN:-}" ]]; then pin=(taskset -c "$PIN"); fi

echo "$(lscpu | sed -n 's/^Model name: *//p'), $(nproc) processors${PIN:+, pinned to $PIN}," \
  "load $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-10s %7s %9s %9s %9s %9s %9s %9s %9s %7s %7s %7s' view steps ours_s mpl2d_s mpl3d_s \
  gnu2d_s mpl2d/us mpl3d/us gnu2d/us us_KB mpl_KB gnu_KB
if [[ -n "${BEFORE:-}" ]]; then printf ' %9s %9s' before_s before/us; fi
echo
for n in ${STEPS:-5000 60000 600000}; do
  # The step in periods that gives exactly n steps over 50 periods.
  step=$(LC_ALL=C awk -v n="$n" 'BEGIN { printf "%.17g", 50 / n }' | tr . ,)
  ours="$render --size 688x414 --step $step"
  old=()
  if [[ -n "${BEFORE:-}" ]]; then
    old=("$BEFORE --size 688x414 --step $step --view dimetric $out/bd.png"
         "$BEFORE --size 688x414 --step $step --view orthogonal $out/bo.png"
         "$BEFORE --size 688x414 --step $step --view orthogonal --depth $out/bz.png")
  fi
  "${pin[@]}" hyperfine -N --style none --warmup 1 --runs "$runs" --export-json "$out/$n.json" \
    "$ours --view dimetric $out/vd.png" \
    "$ours --view orthogonal $out/vo.png" \
    "$ours --view orthogonal --depth $out/vz.png" \
    "$python $top/bench/peers/curves2d.py $n $out/md.png dimetric" \
    "$python $top/bench/peers/curves2d.py $n $out/mo.png orthogonal" \
    "$python $top/bench/peers/curves.py $n $out/m3.png" \
    "gnuplot -e \"n=$n; out='$out/gd.png'; view='dimetric'\" $top/bench/peers/curves2d.gp" \
    "gnuplot -e \"n=$n; out='$out/go.png'; view='orthogonal'\" $top/bench/peers/curves2d.gp" \
    "${old[@]}" >/dev/null
  "$python" - "$out" "$n" <<'PY'
import json, os, sys
out, n = sys.argv[1], sys.argv[2]
med = [r["median"] for r in json.load(open(os.path.join(out, n + ".json")))["results"]]
kb = lambda name: os.path.getsize(os.path.join(out, name)) / 1000
# ours, its matplotlib 2-D peer, gnuplot 2-D peer, our file, the peers' files
rows = [("dimetric", 0, 3, 6, "vd.png", "md.png", "gd.png"),
        ("orthogonal", 1, 4, 7, "vo.png", "mo.png", "go.png"),
        ("depth", 2, 4, 7, "vz.png", "mo.png", "go.png")]
for row, (view, us, mpl, gnu, f_us, f_mpl, f_gnu) in enumerate(rows):
    line = ("%-10s %7s %9.4f %9.3f %9.3f %9.3f %9.1f %9.1f %9.1f %7.1f %7.1f %7.1f"
            % (view, n, med[us], med[mpl], med[5], med[gnu], med[mpl] / med[us],
               med[5] / med[us], med[gnu] / med[us], kb(f_us), kb(f_mpl), kb(f_gnu)))
    if len(med) > 8:  # the earlier build's three
        line += " %9.4f %9.2f" % (med[8 + row], med[8 + row] / med[us])
    print(line)
PY
done
