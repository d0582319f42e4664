#!/usr/bin/env bash
# Plays a 2 : 3 pair written by vortella-render --audio through a PulseAudio server of its own
# (a null sink whose monitor, remapped into a source, is the only input), starts the real
# program under Xvfb, opens «Сигналы с входа» (Ctrl+I), starts recording and saves the window
# into docs/screenshots/input-signals-2-3.png.
# Usage: scripts/input-signals-screenshot.sh [build-dir]   (without one, builds build/release)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

if [ "${1:-}" = "--inside" ]; then
  program=$2 picture=$3
  "$program" --lang ru &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT
  . "$top/scripts/xwindow.sh"
  main=$(window 'Vortella - Сложение') || exit 1
  sleep 1.5
  xdotool windowfocus --sync "$main"
  xdotool key --window "$main" ctrl+i
  signals=$(window 'Vortella - Сигналы с входа') || exit 1
  sleep 1
  xdotool windowmove "$signals" 0 0
  # «Начать» at the window's top right.
  eval "$(xdotool getwindowgeometry --shell "$signals")"
  xdotool mousemove $((X + WIDTH - 45)) $((Y + 21)) click 1
  sleep 4
  import -window "$signals" "$picture"
  echo "saved $picture"
  /usr/bin/python3 "$top/scripts/close-window.py" "$signals" 2>/dev/null || true
  exit 0
fi

build=${1:-}
if [ -z "$build" ]; then
  build="$top/build/release"
  cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" -j"$(nproc)" --target vortella vortella-render >/dev/null
fi
out="$top/docs/screenshots"
mkdir -p "$out"
run=$(mktemp -d)
server=""
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  [ -n "${player:-}" ] && kill "$player" 2>/dev/null || true
  rm -rf "$run"
}
trap cleanup EXIT
mkdir -p "$run/pulse"
echo "autospawn = no" > "$run/client.conf"
export PULSE_SERVER="unix:$run/native" PULSE_CLIENTCONFIG="$run/client.conf"
HOME=$run XDG_RUNTIME_DIR=$run PULSE_RUNTIME_PATH=$run/pulse \
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-target=stderr \
  -L "module-null-sink sink_name=lab rate=48000 channels=2" \
  -L "module-native-protocol-unix auth-anonymous=1 socket=$run/native" 2>"$run/pulse.log" &
server=$!
for _ in $(seq 1 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl load-module module-remap-source master=lab.monitor source_name=lab-input >/dev/null
pactl set-default-source lab-input
"$build/src/vortella-render" --audio "$run/lab.wav" --w1 2 --w2 3 --fi2 90 --tmin 0 --pitch 300 \
  --duration 30
paplay --device=lab "$run/lab.wav" &
player=$!
xvfb-run -a -s "-screen 0 1280x900x24" "$0" --inside "$build/src/vortella" "$out/input-signals-2-3.png"
