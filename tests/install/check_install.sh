#!/usr/bin/env bash
# Installs the build into a temporary prefix and uses the installed program as a user would,
# from another folder through the links in <prefix>/bin: vortella-render must draw the same
# picture as the build's, and vortella must show its main window under Xvfb and find its help
# beside its real executable. The help and the manual pages are there in Russian and English.
# The menu entry and the AppStream data must pass their validators.
# Usage: check_install.sh BUILD_DIR
set -euo pipefail
self=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")

if [ "${1:-}" = "--inside" ]; then
  # Inside the virtual display: start the program in a language, wait for its main window,
  # press the help item of its menu bar, which stands X pixels into the bar.
  prefix=$2 log=$3 lang=$4 x=$5
  "$prefix/bin/vortella" --lang "$lang" >"$log" 2>&1 &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT
  id=
  for _ in $(seq 1 300); do
    id=$(xwininfo -root -tree 2>/dev/null | grep -F '"Vortella - ' | awk '{print $1}' | head -n1 || true)
    [ -n "$id" ] && break
    kill -0 "$pid" 2>/dev/null || { echo "vortella ended before its window appeared" >&2; cat "$log" >&2; exit 1; }
    sleep 0.1
  done
  [ -n "$id" ] || { echo "the main window did not appear" >&2; cat "$log" >&2; exit 1; }
  echo "main window $id: $(xwininfo -id "$id" | grep -E 'Width|Height' | tr -s ' ' | tr '\n' ' ')"
  # The stand-in viewer notes its call. A window still busy with its first paint (a loaded
  # machine, a sanitizer build) may miss a click: click again until the call is there.
  for _ in $(seq 1 60); do
    xdotool mousemove --window "$id" "$x" 8 click 1
    for _ in $(seq 1 10); do
      [ -s "$XCHM_CALLS" ] && exit 0
      sleep 0.1
    done
  done
  exit 0
fi

if [ "${1:-}" = "--inside-lesson" ]; then
  # Inside the virtual display: start the program as the file manager does on a double click,
  # with the menu entry's command line and the file in place of %f, and wait for the main
  # window to name the lesson in its caption.
  prefix=$2 log=$3 lesson=$4 title=$5
  exec_line=$(sed -n 's/^Exec=//p' "$prefix/share/applications/org.vortella.Vortella.desktop")
  read -r -a command <<<"$exec_line"
  for i in "${!command[@]}"; do
    if [ "${command[$i]}" = "%f" ]; then command[$i]=$lesson; fi
  done
  export PATH="$prefix/bin:$PATH"
  "${command[@]}" >"$log" 2>&1 &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT
  for _ in $(seq 1 600); do
    xdotool search --name "$title" >/dev/null 2>&1 && exit 0
    kill -0 "$pid" 2>/dev/null || { echo "vortella ended before the lesson was shown" >&2; cat "$log" >&2; exit 1; }
    sleep 0.1
  done
  echo "no window names the lesson \"$title\"" >&2
  xwininfo -root -tree | grep -F Vortella >&2 || true
  cat "$log" >&2
  exit 1
fi

build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
mkdir -p "$work/elsewhere" "$work/bin"

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/vortella bin/vortella-render lib/vortella/vortella lib/vortella/vortella-render \
         lib/vortella/modules/vortella-render-draw.so lib/vortella/modules/vortella-render-svg.so \
         lib/vortella/vortella.chm lib/vortella/help/newitem2.html \
         lib/vortella/vortella-en.chm lib/vortella/help-en/newitem2.html \
         lib/vortella/help-en/img/main-window.png \
         share/icons/hicolor/scalable/apps/vortella.svg share/icons/hicolor/48x48/apps/vortella.png \
         share/man/man1/vortella.1.gz share/man/man1/vortella-render.1.gz \
         share/man/ru/man1/vortella.1.gz share/man/ru/man1/vortella-render.1.gz \
         lib/vortella/examples/01-beats.vortella share/mime/packages/org.vortella.Vortella.xml \
         share/icons/hicolor/scalable/mimetypes/application-x-vortella-lesson.svg \
         etc/vortella/Vortella.ini; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f" >&2; exit 1; }
done
[ -L "$prefix/bin/vortella" ] || { echo "bin/vortella is not a link" >&2; exit 1; }

# The pages for a browser are UTF-8, as they declare, each help in its own language.
for page in "$prefix"/lib/vortella/help/*.htm* "$prefix"/lib/vortella/help-en/*.htm*; do
  grep -q 'charset=utf-8' "$page" && iconv -f UTF-8 -t UTF-8 "$page" >/dev/null \
    || { echo "not a UTF-8 page: $page" >&2; exit 1; }
done
grep -q '<html lang="ru">' "$prefix/lib/vortella/help/newitem2.html" \
  && grep -q '<html lang="en">' "$prefix/lib/vortella/help-en/newitem2.html" \
  || { echo "the help folders are not Russian and English" >&2; exit 1; }
[ "$(ls "$prefix/lib/vortella/help")" = "$(ls "$prefix/lib/vortella/help-en")" ] \
  || { echo "the English help lacks or adds pages" >&2; exit 1; }

# The manual pages render without a groff warning, the Russian ones in Russian.
for page in "$prefix"/share/man/man1/*.1.gz "$prefix"/share/man/ru/man1/*.1.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || { echo "$page: $warnings" >&2; exit 1; }
done
LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$prefix/share/man/ru/man1/vortella.1.gz" 2>/dev/null \
  | grep -q 'ОПИСАНИЕ' || { echo "the Russian manual page does not render" >&2; exit 1; }

desktop-file-validate "$prefix"/share/applications/*.desktop
appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml
# A lesson file is known by its ending and, without one, by its first section; the menu
# entry takes it.
mime=$work/mime
mkdir -p "$mime/packages"
cp "$prefix/share/mime/packages/org.vortella.Vortella.xml" "$mime/packages/"
update-mime-database "$mime"
grep -q '^50:application/x-vortella-lesson:\*\.vortella$' "$mime/globs2" \
  && grep -q 'application/x-vortella-lesson' "$mime/magic" \
  && grep -q '^MimeType=application/x-vortella-lesson;$' "$prefix"/share/applications/*.desktop \
  || { echo "the lesson files' type is not registered" >&2; exit 1; }

# The same picture through the link from another folder as from the build folder.
args=(--view dimetric --size 200x120 --w1 3 --w2 2 --fi2 90 --tmax 6 --step 0,002 --depth)
(cd "$work/elsewhere" && "$prefix/bin/vortella-render" "${args[@]}" installed.bmp)
"$build/src/vortella-render" "${args[@]}" "$work/built.bmp"
cmp "$work/elsewhere/installed.bmp" "$work/built.bmp"
# The vector picture through the installed SVG module.
(cd "$work/elsewhere" && "$prefix/bin/vortella-render" "${args[@]}" "$work/installed.svg")
"$build/src/vortella-render" "${args[@]}" "$work/built.svg"
cmp "$work/installed.svg" "$work/built.svg"
(cd "$work/elsewhere" && "$prefix/bin/vortella-render" --lang en --help | grep '^Usage: vortella-render' >/dev/null)
(cd "$work/elsewhere" && "$prefix/bin/vortella-render" --lang ru --help | grep '^Использование: vortella-render' >/dev/null)
# An installed example drawn as the build draws it.
"$prefix/bin/vortella-render" --lesson "$prefix/lib/vortella/examples/05-ratio-1-2.vortella" "$work/installed-lesson.bmp"
"$build/src/vortella-render" --lesson "$build/src/examples/05-ratio-1-2.vortella" "$work/built-lesson.bmp"
cmp "$work/installed-lesson.bmp" "$work/built-lesson.bmp"

# The window, started from another folder; a stand-in xchm records what it was asked to open.
cat >"$work/bin/xchm" <<'STUB'
#!/bin/sh
printf '%s\n' "$@" >"$XCHM_CALLS"
STUB
chmod +x "$work/bin/xchm"
export XCHM_CALLS=$work/xchm-calls
unset QT_QPA_PLATFORM
export XDG_CONFIG_HOME=$work/config
# Each virtual display from a number of its own: a server that has just been told to end may
# still hold the number the next one would take, and the program would find no display.
xvfb_from() { echo $((100 + RANDOM % 800)); }
touch "$work/before-run"
# «Справка» about 203 pixels into the Russian menu bar, "Help" about 167 into the English one
# (after «Файл» / "File"); each opens the help file of its language.
for run in "ru 203 vortella.chm" "en 167 vortella-en.chm"; do
  read -r lang x chm <<<"$run"
  rm -f "$XCHM_CALLS"
  (cd "$work/elsewhere" && PATH="$work/bin:$PATH" \
    xvfb-run -a -n "$(xvfb_from)" -s "-screen 0 1280x1024x24" "$self" --inside "$prefix" "$work/vortella.log" "$lang" "$x")
  expected="file:$prefix/lib/vortella/$chm#xchm:/newitem2.html"
  [ "$(cat "$XCHM_CALLS" 2>/dev/null)" = "$expected" ] || {
    echo "the help ($lang) was not opened beside the installed program:" >&2
    echo "  asked: $(cat "$XCHM_CALLS" 2>/dev/null || echo nothing)" >&2
    echo "  expected: $expected" >&2
    exit 1
  }
done
# Nothing lands in the folder the program was started from, in the installation (root may
# write there), or in the user's configuration before a save.
[ "$(ls "$work/elsewhere")" = "installed.bmp" ] || { ls -la "$work/elsewhere" >&2; exit 1; }
changed=$(find "$prefix" -newer "$work/before-run")
[ -z "$changed" ] || { echo "the program wrote into its installation: $changed" >&2; exit 1; }
[ ! -e "$XDG_CONFIG_HOME/Vortella" ] || { echo "a settings folder was made without a save" >&2; exit 1; }
# A lesson file opened from outside, as a double click in the file manager opens it: the
# window names the lesson, and the lesson joins the user's recent list.
lesson_config=$work/lesson-config
(cd "$work/elsewhere" && env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=en_US.UTF-8 \
  XDG_CONFIG_HOME="$lesson_config" xvfb-run -a -n "$(xvfb_from)" -s "-screen 0 1280x1024x24" "$self" --inside-lesson \
  "$prefix" "$work/vortella.log" "$prefix/lib/vortella/examples/01-beats.vortella" \
  "Beats of the start-up values")
grep -qxF "$prefix/lib/vortella/examples/01-beats.vortella" "$lesson_config/Vortella/recent-lessons" \
  || { echo "the lesson opened from outside is not in the recent list" >&2; exit 1; }
echo "installed program works from $prefix"
