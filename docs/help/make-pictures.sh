#!/usr/bin/env bash
# Draws the help pages' pictures with the program's own command-line renderer.
# Usage: docs/help/make-pictures.sh path/to/vortella-render
set -euo pipefail
render=${1:?usage: make-pictures.sh path/to/vortella-render}
img=$(cd "$(dirname "$0")" && pwd)/img
mkdir -p "$img"
# Frequencies 3 and 2, the second a quarter period ahead: the same curves from three sides.
common=(--w1 3 --w2 2 --fi2 90 --tmax 6 --step 0,002)
"$render" --view dimetric --size 642x404 "${common[@]}" "$img/dimetric-3-2.png"
"$render" --size 594x278 "${common[@]}" --alfa 30 --beta 20 "$img/orthogonal-3-2.png"
"$render" --size 594x278 --w1 3 --w2 2 --tmax 6 --step 0,002 --alfa 0 --beta 0 --r 0,8 "$img/lissajous-3-2.png"
# Depth-ordered drawing with thick lines.
"$render" --size 594x278 "${common[@]}" --depth --triple-width --alfa 30 --beta 20 "$img/depth-3-2.png"
# The oscilloscope's last frame.
"$render" --size 594x278 --w1 3 --w2 2 --fi2 90 --tmax 6 --step 0,002 --alfa 0 --beta 0 --r 0,8 \
  --oscilloscope --grid --yes "$img/oscilloscope.png" 2>/dev/null
# The example lessons as the main window shows them after opening one.
for lesson in "$(dirname "$0")"/../../examples/*.vortella; do
  "$render" --lesson "$lesson" "$img/lesson-$(basename "$lesson" .vortella).png"
done
