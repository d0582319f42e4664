#!/usr/bin/env bash
# Runs a cross-built Windows program under Wine, as CTest's emulator: Qt's and MinGW's DLLs on
# the path, the prefix made once (with Tahoma, the windows' font). A QtTest program writes its
# report into a file (Wine loses QtTest's output into a pipe), shown afterwards; its exit
# status is the program's.
set -uo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
program=$1
shift
qt="$("$here/scripts/windows-qt.sh" --prefix)"
export WINEPREFIX="${VORTELLA_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/vortella/windows/wineprefix}"
# No Mono, no Gecko, and no Linux menu entries for what an installer puts in the Start menu.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
wine=$(command -v wine64 || command -v wine)
if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
  "$wine" wineboot -i >/dev/null 2>&1
  # Debian's Wine plays Windows 7 in a new prefix; the program needs Windows 10 1809 or later.
  "$wine" winecfg -v win10 >/dev/null 2>&1
  # wineserver is a Linux program: through "wine" it would be looked for as a Windows one
  # ("Application could not be started ... ShellExecuteEx failed").
  wineserver -w
fi
fonts="$WINEPREFIX/drive_c/windows/Fonts"
[[ -f "$fonts/tahoma.ttf" ]] || cp /usr/share/wine/fonts/tahoma*.ttf "$fonts/" 2>/dev/null
# DejaVu too: the tests check that no text is cut in a font wider than Tahoma.
[[ -f "$fonts/DejaVuSans.ttf" ]] || cp /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf "$fonts/" 2>/dev/null
runtime="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")"
export WINEPATH="Z:${qt//\//\\}\\bin;Z:${runtime//\//\\};Z:\\usr\\x86_64-w64-mingw32\\lib"
# The offscreen platform finds its fonts here.
export QT_QPA_FONTDIR="Z:${fonts//\//\\}"
case "$(basename "$program")" in
  *test_*)
    report=$(mktemp --suffix=.txt)
    # The report's path on Wine's drive Z: (winepath, itself a Wine program, can come back
    # empty while the server is busy, and QtTest then refuses "-o ,txt").
    "$wine" "$program" "$@" -o "Z:${report//\//\\},txt"
    status=$?
    cat "$report"
    rm -f "$report"
    exit $status ;;
esac
exec "$wine" "$program" "$@"
