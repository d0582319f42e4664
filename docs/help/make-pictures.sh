#!/usr/bin/env bash
# Draws every picture of the help: the figures with the program's own command-line renderer,
# the windows with the program's windows on Qt's offscreen platform (vortella-help-pictures,
# built beside it in tools/helppictures). The check help_pictures_current fails when a picture
# in img/ or en/img/ is not what this script makes.
# Usage: docs/help/make-pictures.sh path/to/vortella-render [FOLDER]
# (FOLDER: where img/ and en/img/ are written, the help's own folder without one)
set -euo pipefail
render=${1:?usage: make-pictures.sh path/to/vortella-render [FOLDER]}
here=$(cd "$(dirname "$0")" && pwd)
out=${2:-$here}
windows=${VORTELLA_HELP_PICTURES:-$(dirname "$render")/../tools/helppictures/vortella-help-pictures}
img=$out/img
mkdir -p "$img" "$out/en/img"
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
for lesson in "$here"/../../examples/*.vortella; do
  "$render" --lesson "$lesson" "$img/lesson-$(basename "$lesson" .vortella).png"
done
# The main window after "Построить изображение" with the start-up values, in each language, and
# a drag that turns the orthogonal picture. The colours are the program's defaults: the user's
# settings stay out of it.
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
export HOME=$settings XDG_CONFIG_HOME=$settings/config XDG_RUNTIME_DIR=$settings
"$windows" ru "$img/main-window.png" "$img/turn-sequence.png"
"$windows" en "$out/en/img/main-window.png"
# Showing the program to a class: the main window on a screen scaled to 150 %, and projector
# mode on a 1024 x 768 projector.
QT_SCALE_FACTOR=1.5 "$windows" ru "$img/class-150.png"
QT_SCALE_FACTOR=1.5 "$windows" en "$out/en/img/class-150.png"
"$windows" --projector ru "$img/class-projector.png"
"$windows" --projector en "$out/en/img/class-projector.png"
