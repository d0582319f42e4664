#!/usr/bin/env bash
# Starts the real program under Xvfb and saves pictures of its main window into docs/screenshots:
# main-window.png as it starts, main-window-built.png after "Построить изображение" was pressed
# with the start-up values, settings-modes.png, settings-colors.png and settings-time-scale.png
# (the three pages of the settings window), enlarged-view.png after a click on the orthogonal
# picture and a resize of the enlarged view to 1200 x 800, about-window.png (menu "About"),
# help-viewer.png (menu "Справка", the help in xchm at its contents page), animation-window.png
# and animation-frames.png (six frames of the main window's pictures during a run of the
# default sweep), turn-sequence.png (the orthogonal picture turned by a drag, four moments);
# then, with the system language English (LANG=en_US.UTF-8), main-window-en.png and
# main-window-built-en.png.
# Usage: scripts/screenshot.sh [build-dir]   (without one, builds build/release first)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

# The main window in English as it starts and after a build, inside the virtual display.
if [ "${1:-}" = "--inside-english" ]; then
  program=$2 out=$3
  env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=en_US.UTF-8 "$program" &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT
  id=""
  for _ in $(seq 1 100); do
    id=$(xwininfo -root -tree 2>/dev/null | grep -F '"Vortella - ' | awk '{print $1}' | head -n1 || true)
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || { echo "the main window did not appear" >&2; exit 1; }
  sleep 1
  geometry=$(xwininfo -id "$id" | awk '
    /Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /Width:/ {w=$NF} /Height:/ {h=$NF}
    END {printf "%dx%d+%d+%d", w, h, x, y}')
  import -window root -crop "$geometry" +repage "$out/main-window-en.png"
  echo "saved $out/main-window-en.png ($geometry)"
  menu=$(( $(echo "$geometry" | cut -dx -f2 | cut -d+ -f1) - 535 ))
  xdotool mousemove --window "$id" $((98 + 82)) $((menu + 486 + 16)) click 1
  sleep 3
  import -window root -crop "$geometry" +repage "$out/main-window-built-en.png"
  echo "saved $out/main-window-built-en.png"
  exit 0
fi

# Runs inside the virtual display: start, wait for the main window, grab the screen, crop.
if [ "${1:-}" = "--inside" ]; then
  program=$2 out=$3
  "$program" --lang ru &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT
  . "$top/scripts/xwindow.sh"
  # WxH+X+Y of a window on the screen.
  geometry_of() {
    xwininfo -id "$1" | awk '
      /Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
      /Width:/ {w=$NF} /Height:/ {h=$NF}
      END {printf "%dx%d+%d+%d", w, h, x, y}'
  }
  id=$(window 'Vortella - ' "the main window") || exit 1
  sleep 1  # let the first paint finish
  geometry=$(geometry_of "$id")
  import -window root -crop "$geometry" +repage "$out/main-window.png"
  echo "saved $out/main-window.png ($geometry)"

  # The build button: 165 x 33 at (98, 486) of the client area, below the menu bar.
  menu=$(( $(echo "$geometry" | cut -dx -f2 | cut -d+ -f1) - 535 ))
  xdotool mousemove --window "$id" $((98 + 82)) $((menu + 486 + 16)) click 1
  sleep 3
  import -window root -crop "$geometry" +repage "$out/main-window-built.png"
  echo "saved $out/main-window-built.png"

  # The menu item "Настройки" (after «Файл» in the bar) opens the settings window; one picture per page,
  # the pages chosen by a click on their tabs.
  xdotool mousemove --window "$id" 77 $((menu / 2)) click 1
  settings=$(window 'Vortella - Настройки"' "the settings window") || exit 1
  sleep 1
  sgeometry=$(geometry_of "$settings")
  for page in "modes 50" "colors 150" "time-scale 250"; do
    set -- $page
    xdotool mousemove --window "$settings" "$2" 12 click 1
    sleep 0.5
    import -window root -crop "$sgeometry" +repage "$out/settings-$1.png"
    echo "saved $out/settings-$1.png"
  done
  xdotool windowclose "$settings" 2>/dev/null || xdotool windowunmap "$settings" || true
  sleep 0.5
  # The orthogonal picture (297 x 139 at (363, 233) of the client area) opens the enlarged
  # view; resized to 1200 x 800, it redraws one second after the last resize.
  xdotool mousemove --window "$id" $((363 + 148)) $((menu + 233 + 69)) click 1
  view=$(window 'Ортогональная проекция"' "the enlarged view") || exit 1
  for size in "900 600" "1100 700" "1200 800"; do
    xdotool windowsize "$view" $size
    sleep 0.2
  done
  sleep 4
  import -window "$view" "$out/enlarged-view.png"
  echo "saved $out/enlarged-view.png"
  xdotool windowclose "$view" 2>/dev/null || xdotool windowunmap "$view" || true
  sleep 0.5
  # The menu items stand in the bar after «Файл»: "Справка" about 203 pixels in, "About" about 253.
  xdotool mousemove --window "$id" 253 8 click 1
  sleep 1
  about=$(xwininfo -root -tree | grep -F '"About Vortella"' | awk '{print $1}' | head -n1 || true)
  if [ -n "$about" ]; then
    import -window "$about" "$out/about-window.png"
    echo "saved $out/about-window.png"
  fi
  # The help opens in xchm at its contents page; give its window room before the picture.
  xdotool mousemove --window "$id" 203 8 click 1
  for _ in $(seq 1 50); do
    viewer=$(xdotool search --onlyvisible --classname xchm 2>/dev/null | head -n1 || true)
    [ -n "$viewer" ] && break
    sleep 0.2
  done
  if [ -n "$viewer" ]; then
    xdotool windowsize "$viewer" 900 640 windowmove "$viewer" 20 20 mousemove 1020 760
    sleep 2
    import -window "$viewer" "$out/help-viewer.png"
    echo "saved $out/help-viewer.png"
    kill "$(xdotool getwindowpid "$viewer")" 2>/dev/null || true
  else
    echo "the help viewer did not appear" >&2
  fi
  # The animation: menu "Анимация" (at 143, 8 of the menu bar), 400 frames so the run lasts
  # a few seconds, "Старт", then six frames of the main window's pictures while it runs. The
  # main window goes to the lower right corner, out of the way of the animation window, which
  # opens at the top of the screen.
  x0=318 y0=215
  xdotool windowmove "$id" "$x0" "$y0"
  sleep 0.3
  xdotool mousemove --window "$id" 143 $((menu / 2)) click 1
  anim=$(window 'Vortella - Анимация"' "the animation window") || exit 1
  sleep 0.5
  xdotool windowmove "$anim" 0 0  # to the left, clear of the pictures
  sleep 0.3
  # The frame count field (Edit13 at 450, 222, 154 x 21) and "Старт" (457, 260, 139 x 44).
  xdotool mousemove --window "$anim" 527 232 click --repeat 3 1 type 400
  import -window "$anim" "$out/animation-window.png"
  echo "saved $out/animation-window.png"
  xdotool mousemove --window "$anim" 527 282 click 1
  frames=()
  for n in 1 2 3 4 5 6; do
    sleep 0.8
    import -window root -crop "346x412+$((x0 + 360))+$((y0 + menu))" +repage "$out/.frame$n.png"
    frames+=("$out/.frame$n.png")
  done
  montage "${frames[@]}" -tile 3x2 -geometry +3+3 -background '#d0d0d0' "$out/animation-frames.png"
  rm -f "${frames[@]}"
  echo "saved $out/animation-frames.png"
  # Closing the animation window ends the run and puts the values back. Then a drag on the
  # orthogonal picture (297 x 139 at (363, 233)): the picture with its scroll bars and fields
  # before, twice with the button held, and after the release.
  xdotool windowclose "$anim" 2>/dev/null || xdotool windowunmap "$anim" || true
  sleep 2
  crop="350x214+$((x0 + 356))+$((y0 + menu + 226))"
  turns=("$out/.turn1.png")
  import -window root -crop "$crop" +repage "${turns[0]}"
  xdotool mousemove --window "$id" $((363 + 200)) $((menu + 233 + 40)) mousedown 1
  for n in 2 3; do
    for _ in $(seq 1 10); do
      xdotool mousemove_relative -- -4 2
      sleep 0.03
    done
    sleep 0.5
    turns+=("$out/.turn$n.png")
    import -window root -crop "$crop" +repage "$out/.turn$n.png"
  done
  xdotool mousemove_relative -- -20 20 mouseup 1
  sleep 1
  turns+=("$out/.turn4.png")
  import -window root -crop "$crop" +repage "$out/.turn4.png"
  montage "${turns[@]}" -tile 2x2 -geometry +3+3 -background '#d0d0d0' "$out/turn-sequence.png"
  rm -f "${turns[@]}"
  echo "saved $out/turn-sequence.png"
  exit 0
fi

tools=(xvfb xauth imagemagick x11-utils xdotool fonts-dejavu-core xchm)
if [ -x "$top/scripts/deps.sh" ]; then
  "$top/scripts/deps.sh" "${tools[@]}"
elif ! command -v xvfb-run >/dev/null || ! command -v import >/dev/null \
     || ! command -v xwininfo >/dev/null || ! command -v xdotool >/dev/null; then
  if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${tools[@]}"
fi

if [ $# -ge 1 ]; then
  build=$(cd "$1" && pwd)
else
  build="$top/build/release"
  cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVORTELLA_TESTS=OFF -DVORTELLA_BENCH=OFF
  cmake --build "$build" -j2 --target vortella
fi
program="$build/src/vortella"
[ -x "$program" ] || { echo "no program at $program" >&2; exit 1; }

out="$top/docs/screenshots"
mkdir -p "$out"

xvfb-run -a -s "-screen 0 1600x1000x24 -dpi 96" "$0" --inside "$program" "$out"
xvfb-run -a -s "-screen 0 1600x1000x24 -dpi 96" "$0" --inside-english "$program" "$out"
