#!/usr/bin/env bash
# The Windows program under Wine, as a user sees it: a virtual display, the program started
# from its folder (the portable layout), the main window grabbed as it starts and after
# "Построить изображение", in Russian and in English. Writes windows-main-window-built.png and
# windows-main-window-built-en.png (and the two windows before the build) into OUT.
# Usage: packaging/windows/screenshots.sh PROGRAM-FOLDER OUT
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
folder=$(cd "$1" && pwd)
out=$(mkdir -p "$2" && cd "$2" && pwd)

if [ "${3:-}" = "--inside" ]; then
  shot() {  # language, suffix
    "$here/wine-run.sh" "$folder/vortella.exe" --lang "$1" &
    local pid=$! id="" geometry menu
    for _ in $(seq 1 300); do
      id=$(xwininfo -root -tree 2>/dev/null | grep -F '"Vortella - ' | awk '{print $1}' | head -n1 || true)
      [ -n "$id" ] && break
      sleep 0.1
    done
    [ -n "$id" ] || { echo "the main window did not appear" >&2; kill "$pid"; return 1; }
    sleep 3
    geometry=$(xwininfo -id "$id" | awk '
      /Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
      /Width:/ {w=$NF} /Height:/ {h=$NF}
      END {printf "%dx%d+%d+%d", w, h, x, y}')
    import -window root -crop "$geometry" +repage "$out/windows-main-window$2.png"
    # The build button: 165 x 33 at (98, 486) of the client area, below the menu bar.
    menu=$(( $(echo "$geometry" | cut -dx -f2 | cut -d+ -f1) - 535 ))
    xdotool mousemove --window "$id" $((98 + 82)) $((menu + 486 + 16)) click 1
    sleep 4
    import -window root -crop "$geometry" +repage "$out/windows-main-window-built$2.png"
    echo "saved $out/windows-main-window-built$2.png ($geometry)"
    # Closed as a window manager closes it.
    /usr/bin/python3 "$here/../../scripts/close-window.py" "$id" || true
    for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill "$pid" 2>/dev/null || true
  }
  shot ru ""
  shot en "-en"
  exit 0
fi

exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$folder" "$out" --inside
