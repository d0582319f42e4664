#!/usr/bin/env bash
# Starts the real program under Xvfb and saves pictures of the window «Измерения» beside the
# main window into docs/screenshots: measure-startup.png after "Построить изображение" with the
# start-up values, measure-ratio-2-3.png with the example 2:3 opened and the marks on,
# measure-ellipse.png with the ellipse at 60° and the marks on, and measure-ratio-2-3-en.png,
# the example 2:3 in English.
# Usage: scripts/measure-screenshots.sh [build-dir]   (without one, builds build/release first)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

if [ "${1:-}" = "--inside" ]; then
  program=$2 lesson=$3 marks=$4 picture=$5 lang=$6
  if [ "$lang" = en ]; then
    main_title='Vortella - Addition' measure_title='Vortella - Measurements' question='Confirmation'
  else
    main_title='Vortella - Сложение' measure_title='Vortella - Измерения' question='Подтверждение'
  fi
  if [ -n "$lesson" ]; then "$program" --lang "$lang" "$lesson" & else "$program" --lang "$lang" & fi
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT
  . "$top/scripts/xwindow.sh"
  main=$(window "$main_title") || exit 1
  sleep 1.5
  # A lesson asks the oscilloscope question (No keeps its angles) and shows its note (OK).
  for _ in 1 2 3 4; do
    box=$(xwininfo -root -tree 2>/dev/null | grep -F "\"$question\"" | awk '{print $1}' | head -n1 || true)
    if [ -n "$box" ]; then
      eval "$(xdotool getwindowgeometry --shell "$box")"
      xdotool mousemove $((X + WIDTH - 52)) $((Y + HEIGHT - 24)) click 1
      sleep 2
      continue
    fi
    note=$(xwininfo -root -children 2>/dev/null | grep -E '^ +0x' \
      | grep -v -F -e '"Vortella - ' -e 'Qt Selection' -e 'has no name' -e ' 1x1+' | awk '{print $1}' | head -n1 || true)
    if [ -n "$note" ]; then
      eval "$(xdotool getwindowgeometry --shell "$note")"
      xdotool mousemove $((X + WIDTH - 50)) $((Y + HEIGHT - 24)) click 1
      sleep 1.5
      continue
    fi
    break
  done
  if [ -z "$lesson" ]; then
    # The build button: 165 x 33 at (98, 486) of the client area, below the menu bar.
    eval "$(xdotool getwindowgeometry --shell "$main")"
    xdotool mousemove $((X + 98 + 82)) $((Y + HEIGHT - 535 + 486 + 16)) click 1
    sleep 4
  fi
  xdotool windowfocus --sync "$main"
  xdotool key --window "$main" ctrl+m
  measure=$(window "$measure_title") || exit 1
  sleep 1
  if [ "$marks" = marks ]; then
    # «Показать на рисунке» is the window's first control that takes the focus.
    xdotool windowfocus --sync "$measure"
    xdotool key --window "$measure" space
    sleep 0.5
  fi
  xdotool windowmove "$measure" 0 0
  xdotool windowmove "$main" 600 0
  sleep 1
  import -window root -crop 1306x560+0+0 +repage "$picture"
  echo "saved $picture"
  exit 0
fi

build=${1:-}
if [ -z "$build" ]; then
  build="$top/build/release"
  cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" -j"$(nproc)" --target vortella >/dev/null
fi
program="$build/src/vortella"
out="$top/docs/screenshots"
mkdir -p "$out"
for shot in "- - measure-startup ru" "06-ratio-2-3 marks measure-ratio-2-3 ru" \
            "10-ellipse-60 marks measure-ellipse ru" "06-ratio-2-3 marks measure-ratio-2-3-en en"; do
  set -- $shot
  lesson="" ; [ "$1" != - ] && lesson="$top/examples/$1.vortella"
  xvfb-run -a -s "-screen 0 1400x800x24" "$0" --inside "$program" "$lesson" "$2" "$out/$3.png" "$4"
done
