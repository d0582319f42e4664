#!/usr/bin/env bash
# The installer under Wine, as an administrator would use it on a classroom machine: a silent
# install (/S) into Program Files, the program there answering, the Start-menu entry, the
# uninstall entry and the lesson file type; then a user's own colours written, and a silent
# uninstall, which must leave exactly those. Runs in a Wine prefix of its own.
# Usage: packaging/windows/check-installer.sh SETUP.EXE
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
setup=$(realpath "$1")
export VORTELLA_WINEPREFIX
VORTELLA_WINEPREFIX=$(mktemp -d)
trap 'WINEPREFIX=$VORTELLA_WINEPREFIX wineserver -k 2>/dev/null || true; rm -rf "$VORTELLA_WINEPREFIX"' EXIT
run() { "$here/wine-run.sh" "$@"; }
fail() { echo "installer check: $*" >&2; exit 1; }

run "$setup" /S || fail "the silent install failed"
drive="$VORTELLA_WINEPREFIX/drive_c"
dir="$drive/Program Files/Vortella"
for f in vortella.exe vortella-render.exe Uninstall.exe Qt6Core.dll Qt6Widgets.dll \
         plugins/platforms/qwindows.dll vortella.chm vortella-en.chm Vortella.ini \
         licenses/SOURCES.txt examples/01-beats.vortella; do
  [[ -f "$dir/$f" ]] || fail "missing after the install: $f"
done
installed=$(find "$dir" -type f | wc -l)
run "$dir/vortella-render.exe" --version | grep '^vortella-render ' >/dev/null || fail "the installed vortella-render does not answer"
reg=$(run reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vortella' 2>/dev/null | tr -d '\r')
grep -q 'DisplayName.*Vortella' <<<"$reg" || fail "no entry in Add/Remove Programs"
assoc=$(run reg query 'HKLM\Software\Classes\Vortella.Lesson\shell\open\command' 2>/dev/null | tr -d '\r')
grep -qF 'vortella.exe" "%1"' <<<"$assoc" || fail "lesson files are not registered"
find "$drive" -iname 'Vortella.lnk' | grep . >/dev/null || fail "no Start-menu entry"

# A user's own colours, as the installed program keeps them.
appdata=$(find "$drive/users" -maxdepth 3 -type d -name Roaming -path '*/AppData/*' | grep -v -m1 '/Public/')
mkdir -p "$appdata/Vortella"
echo '[Colors]' > "$appdata/Vortella/Vortella.ini"

run "$dir/Uninstall.exe" /S || fail "the silent uninstall failed"
# The uninstaller copies itself away and ends; the copy finishes the work.
for _ in $(seq 1 100); do [[ -e "$dir" ]] || break; sleep 0.2; done
[[ ! -e "$dir" ]] || fail "left after the uninstall: $(find "$dir" | head -n5 | tr '\n' ' ')"
[[ -f "$appdata/Vortella/Vortella.ini" ]] || fail "the uninstall took the user's colours"
find "$drive" -iname 'Vortella.lnk' | grep . >/dev/null && fail "the Start-menu entry stayed"
run reg query 'HKLM\Software\Classes\.vortella' >/dev/null 2>&1 && fail "the lesson file type stayed"
echo "installer check: $installed files installed silently, all removed again; the user's colours stayed"
