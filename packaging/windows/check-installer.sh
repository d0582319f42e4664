#!/usr/bin/env bash
# The installer (NSIS setup.exe) or the MSI package under Wine, as an administrator would use it
# on a classroom machine: refused on a Windows older than 10 1809; a silent install (setup /S
# /DesktopShortcut, or msiexec /i /qn) into Program Files, the program there answering, the
# Start-menu entry, the uninstall entry with the program's icon, the lesson file type; then a
# user's own colours written, and a silent uninstall (Uninstall.exe /S, or msiexec /x /qn),
# which must leave exactly those, and no Linux menu entry. Given a later version's MSI too, it
# installs that over the first (one product remains, the later one), then refuses the first
# over it. Runs in a Wine prefix of its own.
# Usage: packaging/windows/check-installer.sh SETUP.EXE|PACKAGE.MSI [LATER.MSI]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
package=$(realpath "$1")
later=${2:+$(realpath "$2")}
case "$package" in *.msi) kind=MSI ;; *) kind=installer ;; esac
tmp=$(mktemp -d)
export VORTELLA_WINEPREFIX="$tmp/prefix"
# Where Wine would put Linux menu entries and desktop links, were it to make any.
export XDG_DATA_HOME="$tmp/data" XDG_DESKTOP_DIR="$tmp/desktop"
trap 'WINEPREFIX=$VORTELLA_WINEPREFIX wineserver -k 2>/dev/null || true; rm -rf "$tmp"' EXIT
run() { "$here/wine-run.sh" "$@"; }
fail() { echo "$kind check: $*" >&2; exit 1; }
# The package's path as Wine's drive Z: shows it.
windows_path="Z:${package//\//\\}"
level() { grep -a -o 'requestedExecutionLevel level="[A-Za-z]*"' "$1" | head -n1 | cut -d'"' -f2; }
install() {
  if [[ $kind == MSI ]]; then run msiexec /i "$windows_path" /qn
  else run "$package" /S /DesktopShortcut; fi
}
drive="$VORTELLA_WINEPREFIX/drive_c"
dir="$drive/Program Files/Vortella"
run wineboot -i >/dev/null 2>&1

# Windows 7: refused before anything is written.
run winecfg -v win7 >/dev/null 2>&1
install >/dev/null 2>&1 && fail "installed on Windows 7"
[[ ! -e "$dir" ]] || fail "Windows 7 was refused, but the folder was made"
run winecfg -v win10 >/dev/null 2>&1

install || fail "the silent install failed"
files=(vortella.exe vortella-render.exe vortella-render-draw.dll Qt6Core.dll Qt6Widgets.dll Qt6PrintSupport.dll
       plugins/platforms/qwindows.dll vortella.chm vortella-en.chm Vortella.ini
       licenses/SOURCES.txt examples/01-beats.vortella)
if [[ $kind == MSI ]]; then files+=(installed.txt); else files+=(Uninstall.exe); fi
for f in "${files[@]}"; do
  [[ -f "$dir/$f" ]] || fail "missing after the install: $f"
done
installed=$(find "$dir" -type f | wc -l)
grep -qF '%APPDATA%\Vortella\Vortella.ini' "$dir/Vortella.ini" || fail "Vortella.ini does not name the Windows places"
[[ $(grep -c $'\r$' "$dir/Vortella.ini") == $(wc -l < "$dir/Vortella.ini") ]] || fail "Vortella.ini has lines not ending in CR LF"
run "$dir/vortella-render.exe" --version | grep '^vortella-render ' >/dev/null || fail "the installed vortella-render does not answer"
# A picture needs the drawing part the executable loads from its folder.
[[ $(run "$dir/vortella-render.exe" --size 32x32 --format bmp - | head -c 2) == BM ]] \
  || fail "the installed vortella-render draws nothing"
if [[ $kind == MSI ]]; then
  reg=$(run reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null | tr -d '\r')
else
  # An all-users install from Settings → Apps runs the uninstaller elevated, as the installer.
  for exe in "$package" "$dir/Uninstall.exe"; do
    [[ $(level "$exe") == highestAvailable ]] || fail "$(basename "$exe") asks for \"$(level "$exe")\", not for elevation"
  done
  reg=$(run reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vortella' 2>/dev/null | tr -d '\r')
fi
grep -q 'DisplayName.*Vortella' <<<"$reg" || fail "no entry in Add/Remove Programs"
if [[ $kind == MSI ]]; then
  # Settings → Apps shows the product's icon, which Windows Installer keeps in its own folder.
  find "$drive/windows/Installer" -name vortella.ico | grep . >/dev/null || fail "the entry in Add/Remove Programs has no icon"
else
  grep -qi 'DisplayIcon.*vortella' <<<"$reg" || fail "the entry in Add/Remove Programs has no icon"
fi
assoc=$(run reg query 'HKLM\Software\Classes\Vortella.Lesson\shell\open\command' 2>/dev/null | tr -d '\r')
grep -qF 'vortella.exe" "%1"' <<<"$assoc" || fail "lesson files are not registered"
icon=$(run reg query 'HKLM\Software\Classes\Vortella.Lesson\DefaultIcon' 2>/dev/null | tr -d '\r')
grep -qF 'vortella.exe,0' <<<"$icon" || fail "lesson files have no icon"
find "$drive" -iname 'Vortella.lnk' -path '*Start Menu*' | grep . >/dev/null || fail "no Start-menu entry"
if [[ $kind != MSI ]]; then
  find "$drive" -iname 'Vortella.lnk' -path '*Desktop*' | grep . >/dev/null || fail "no desktop shortcut"
fi

if [[ -n "$later" ]]; then
  run msiexec /i "Z:${later//\//\\}" /qn || fail "the later version did not install over the first"
  products=$(run reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null \
             | tr -d '\r' | grep -c 'DisplayName.*Vortella' || true)
  [[ $products == 1 ]] || fail "$products products after the upgrade"
  install >/dev/null 2>&1 && fail "the earlier version installed over the later one"
  package=$later windows_path="Z:${later//\//\\}"
fi

# A user's own colours, as the installed program keeps them.
appdata=$(find "$drive/users" -maxdepth 3 -type d -name Roaming -path '*/AppData/*' | grep -v -m1 '/Public/')
mkdir -p "$appdata/Vortella"
echo '[Colors]' > "$appdata/Vortella/Vortella.ini"

if [[ $kind == MSI ]]; then
  run msiexec /x "$windows_path" /qn || fail "the silent uninstall failed"
else
  run "$dir/Uninstall.exe" /S || fail "the silent uninstall failed"
  # The uninstaller copies itself away and ends; the copy finishes the work.
  for _ in $(seq 1 100); do [[ -e "$dir" ]] || break; sleep 0.2; done
fi
[[ ! -e "$dir" ]] || fail "left after the uninstall: $(find "$dir" | head -n5 | tr '\n' ' ')"
[[ -f "$appdata/Vortella/Vortella.ini" ]] || fail "the uninstall took the user's colours"
left=$(find "$drive" -iname '*vortella*' ! -path "$appdata/Vortella*")
[[ -z "$left" ]] || fail "left after the uninstall: $left"
run reg query 'HKLM\Software\Classes\.vortella' >/dev/null 2>&1 && fail "the lesson file type stayed"
run reg query 'HKLM\Software\Vortella' >/dev/null 2>&1 && fail "the registry key Software\\Vortella stayed"
[[ -z "$(find "$tmp/data" "$tmp/desktop" -type f 2>/dev/null)" ]] || fail "Wine made Linux menu entries: $(find "$tmp/data" "$tmp/desktop" -type f)"
echo "$kind check: refused on Windows 7; $installed files installed silently${later:+, replaced by a later version}, all removed again; the user's colours stayed"
