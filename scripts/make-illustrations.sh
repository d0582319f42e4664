#!/usr/bin/env bash
# Draws the settings window's illustrations with vortella-render and ImageMagick into
# src/settings/illustrations/image2.jpg .. image6.jpg (built into the program as Qt resources),
# and the English interface's versions of those that carry words: image2-en.jpg, image3-en.jpg,
# image5-en.jpg, image6-en.jpg.
# Usage: scripts/make-illustrations.sh [path/to/vortella-render] [ru|en]  (both by default)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
render=${1:-$top/build/release/src/vortella-render}
languages=${2:-ru en}
[ -x "$render" ] || { echo "no vortella-render at $render (build it first)" >&2; exit 1; }
out="$top/src/settings/illustrations"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
font=/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf
jpeg() { convert "$1" -strip -quality 90 "$2"; }
# A caption in the picture's corner on a pale band.
caption() { # file text gravity
  convert "$1" -font "$font" -pointsize 11 -undercolor '#ffffffd0' -fill black \
    -gravity "$3" -annotate +3+2 "$2" "$1"
}
# Curves a teacher recognises: frequencies 3 and 2, the second a quarter period ahead.
curves=(--w1 3 --w2 2 --fi2 90 --tmax 3 --step 0,002)

declare -A words
draw() {
  # Image2: the same turned curves drawn plainly and depth-ordered with thick lines.
  "$render" "${curves[@]}" --size 147x111 --alfa 30 --beta 20 "$work/plain.png"
  "$render" "${curves[@]}" --size 147x111 --alfa 30 --beta 20 --depth --triple-width "$work/depth.png"
  caption "$work/plain.png" "${words[plain]}" SouthWest
  caption "$work/depth.png" "${words[depth]}" SouthWest
  convert "$work/plain.png" -size 2x111 xc:'#a0a0a0' "$work/depth.png" +append "$work/image2.png"
  jpeg "$work/image2.png" "$out/image2$suffix.jpg"

  # Image3: stepwise drawing half done: a1(t) and a2(t) whole, a1(t) + a2(t) up to the middle.
  "$render" "${curves[@]}" --view dimetric --size 296x111 --hide sum "$work/parts.png"
  "$render" "${curves[@]}" --view dimetric --size 296x111 --hide a1 --hide a2 "$work/sum.png"
  convert "$work/parts.png" \( "$work/sum.png" -crop 150x111+0+0 +repage -transparent white \) \
    -geometry +0+0 -composite "$work/image3.png"
  caption "$work/image3.png" "${words[drawing]}" SouthEast
  jpeg "$work/image3.png" "$out/image3$suffix.jpg"

  # Image4: the oscilloscope's screen with its grid and the glowing trail (no words: one for both).
  if [ -z "$suffix" ]; then
    "$render" --w1 3 --w2 2 --fi2 90 --tmax 3 --step 0,002 --alfa 0 --beta 0 --size 201x201 \
      --oscilloscope --grid --afterglow 0,75 --yes "$work/image4.png" 2>/dev/null
    jpeg "$work/image4.png" "$out/image4.jpg"
  fi

  # Image6: the same curves with two time-axis coefficients of the dimetric picture.
  "$render" "${curves[@]}" --view dimetric --size 272x219 --dim-coef 1,5 "$work/short.png"
  "$render" "${curves[@]}" --view dimetric --size 272x219 --dim-coef 6 "$work/long.png"
  caption "$work/short.png" "${words[short]}" NorthWest
  caption "$work/long.png" "${words[long]}" NorthWest
  convert "$work/short.png" -size 3x219 xc:'#a0a0a0' "$work/long.png" +append "$work/image6.png"
  jpeg "$work/image6.png" "$out/image6$suffix.jpg"

  # Image5: the colour slots named on a picture drawn in a scheme of our own.
  cat > "$work/colors.ini" <<'INI'
[ColorA1]
R=200
G=30
B=30
[ColorA2]
R=20
G=150
B=40
[ColorA3]
R=30
G=60
B=220
[ColorAxes1]
R=0
G=0
B=0
[ColorAxes2]
R=150
G=110
B=0
[ColorAxesTime]
R=120
G=0
B=160
[ColorArea]
R=250
G=250
B=235
INI
  "$render" "${curves[@]}" --view dimetric --size 347x219 --colors "$work/colors.ini" "$work/dim.png"
  "$render" --w1 3 --w2 2 --fi2 90 --tmax 3 --step 0,002 --alfa 0 --beta 0 --size 197x219 \
    --oscilloscope --grid --yes "$work/osc.png" 2>/dev/null
  convert "$work/dim.png" -font "$font" -pointsize 11 \
    -fill '#c81e1e' -annotate +6+14 "${words[a1]}" \
    -fill '#149628' -annotate +6+28 "${words[a2]}" \
    -fill '#1e3cdc' -annotate +6+42 "${words[sum]}" \
    -fill black -annotate +6+200 "${words[near]}" \
    -fill '#966e00' -annotate +200+14 "${words[far]}" \
    -fill '#7800a0' -annotate +200+212 "${words[time]}" \
    -fill '#606060' -annotate +6+214 "${words[area]}" "$work/dim.png"
  caption "$work/osc.png" "${words[grid]}" NorthEast
  convert "$work/dim.png" -size 3x219 xc:'#a0a0a0' "$work/osc.png" +append "$work/image5.png"
  jpeg "$work/image5.png" "$out/image5$suffix.jpg"
}

for language in $languages; do
  if [ "$language" = ru ]; then
    suffix=""
    words=([plain]="обычное" [depth]="по \"глубине\"" [drawing]="построение идёт..."
      [short]="коэффициент 1,5" [long]="коэффициент 6" [a1]="Цвет графика a1(t)"
      [a2]="Цвет графика a2(t)" [sum]="Цвет графика a1(t) + a2(t)" [near]="Оси \"ближней\" системы"
      [far]="Оси \"дальней\" системы" [time]="Ось времени" [area]="рабочая область" [grid]="Сетка")
  else
    suffix="-en"
    words=([plain]="plain" [depth]="in depth order" [drawing]="drawing..."
      [short]="scale factor 1.5" [long]="scale factor 6" [a1]="Colour of a1(t)"
      [a2]="Colour of a2(t)" [sum]="Colour of a1(t) + a2(t)" [near]="Axes of the \"near\" system"
      [far]="Axes of the \"far\" system" [time]="Time axis" [area]="background" [grid]="Grid")
  fi
  draw
done

for f in "$out"/image*.jpg; do identify "$f"; done
