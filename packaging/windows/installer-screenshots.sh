#!/usr/bin/env bash
# The installer's first page under Wine as a German, an English and a Russian user meet it: the
# German and the English user's in English, the Russian user's in Russian, as the program
# itself chooses. Fails when a page is in the other language. Writes installer-de.png,
# installer-en.png and installer-ru.png into OUT.
# Usage: packaging/windows/installer-screenshots.sh SETUP.EXE OUT
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
setup=$(realpath "$1")
out=$(mkdir -p "$2" && cd "$2" && pwd)

if [[ "${3:-}" == --inside ]]; then
  tmp=$(mktemp -d)
  export VORTELLA_WINEPREFIX="$tmp/prefix" XDG_DATA_HOME="$tmp/data"
  trap 'WINEPREFIX=$VORTELLA_WINEPREFIX wineserver -k 2>/dev/null || true; rm -rf "$tmp"' EXIT
  shot() {  # locale, name, the words the window's title must have
    # (bash warns that the locale is not generated here: Wine needs only the name)
    env LANG="$1" LC_ALL="$1" "$here/wine-run.sh" "$setup" 2>/dev/null &
    local pid=$! id=""
    for _ in $(seq 1 300); do
      id=$(xwininfo -root -tree 2>/dev/null | grep -F 'Vortella' | grep -v -F 'has no name' | awk '{print $1}' | head -n1 || true)
      [[ -n "$id" ]] && break
      sleep 0.1
    done
    [[ -n "$id" ]] || { echo "the installer's window did not appear" >&2; return 1; }
    sleep 2
    local title; title=$(xwininfo -id "$id" | sed -n 's/^xwininfo: Window id: [^ ]* "\(.*\)"$/\1/p')
    import -window "$id" "$out/installer-$2.png"
    WINEPREFIX=$VORTELLA_WINEPREFIX wineserver -k 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [[ "$title" == *"$3"* ]] || { echo "the $1 user's installer is titled \"$title\", not \"$3\"" >&2; return 1; }
    echo "saved $out/installer-$2.png: \"$title\""
  }
  shot de_DE.UTF-8 de "Setup"
  shot en_GB.UTF-8 en "Setup"
  shot ru_RU.UTF-8 ru "Установка"
  shot be_BY.UTF-8 be "Установка"
  exit 0
fi

exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$setup" "$out" --inside
