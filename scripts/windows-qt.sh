#!/usr/bin/env bash
# Builds Qt 6.4.2 (Core, Gui, Widgets, Network, Test, PrintSupport, Multimedia) and giflib
# for 64-bit Windows from Debian's own source packages, with Debian's MinGW-w64 and Debian's
# Linux Qt as host tools. The result lands in a cache outside the checkout, keyed by the source
# versions and this script's configuration, so only the first run pays (about 90 CPU-minutes
# for qtbase).
#
#   scripts/windows-qt.sh            build what is missing, print the prefix
#   scripts/windows-qt.sh --prefix   only print where the prefix is (or would be)
#   scripts/windows-qt.sh --check    exit 0 when the cached prefix is complete
#
# Standard output carries the prefix and nothing else (callers take it as a path). The build's
# own output goes into a log file in the cache; standard error shows each stage, its time and
# the compiler's progress, and on a failure the log's last lines.
#
# Environment: JOBS (default 2), NICE (default 19), XDG_CACHE_HOME (the cache lies in
# $XDG_CACHE_HOME/vortella/windows, default ~/.cache/vortella/windows).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"

qtbase_version=6.4.2+dfsg-10
qtmm_version=6.4.2-5
giflib_version=5.2.1-2.5+deb12u1
toolchain="$here/packaging/windows/mingw-w64-x86_64.cmake"
mingw=/usr/x86_64-w64-mingw32

cache="${XDG_CACHE_HOME:-$HOME/.cache}/vortella/windows"
# The key changes whenever the sources, their patches or the way they are
# configured change: a different key is a different prefix.
key=$( { echo "$qtbase_version $qtmm_version $giflib_version";
         sed -n '/^# --- configuration ---$/,/^# --- end ---$/p' "$0";
       } | sha256sum | cut -c1-12)
prefix="$cache/qt-6.4.2-$key"
work="$cache/work-$key"
src="$cache/src"
jobs="${JOBS:-2}"
nice="nice -n ${NICE:-19}"

case "${1:-}" in
  --prefix) echo "$prefix"; exit 0 ;;
  --check) [[ -f "$prefix/.complete" ]]; exit ;;
esac
[[ -f "$prefix/.complete" ]] && { echo "$prefix"; exit 0; }

mkdir -p "$cache"
# One build at a time: a second caller waits for the first and then finds the prefix made.
exec 9>"$cache/.lock"
if ! flock -n 9; then
  printf '[windows-qt] another build of Qt for Windows is running; waiting for it\n' >&2
  flock 9
fi
[[ -f "$prefix/.complete" ]] && { echo "$prefix"; exit 0; }

# From here on, standard output (fd 3 keeps the caller's) and standard error (fd 4) of every
# command go into the log.
logfile="$cache/qt-build-$key.log"
exec 3>&1 4>&2 >"$logfile" 2>&1
started=$SECONDS
log() { printf '[windows-qt] %s\n' "$*" >&4; printf '=== %s\n' "$*"; }
minutes() { local s=$(( SECONDS - $1 )); printf '%d min %02d s' $((s / 60)) $((s % 60)); }
failed() {
  printf '[windows-qt] failed after %s; the last lines of %s:\n' "$(minutes "$started")" "$logfile" >&4
  tail -n 30 "$logfile" | sed 's/^/    /' >&4
}
trap 'status=$?; [[ $status -eq 0 ]] || failed' EXIT
log "building Qt for Windows once into $prefix ($jobs jobs); the full log: $logfile"

# Ninja's own progress counter, shortened to a line on standard error every 5 % and at least
# once a minute, so a long compile never looks hung.
progress() {
  awk -v what="$1" -v t0="$(date +%s)" '
    { print; fflush() }
    match($0, /^\[[0-9]+\/[0-9]+\]/) {
      split(substr($0, 2, RLENGTH - 2), n, "/")
      pct = int(100 * n[1] / n[2]); now = systime()
      if (pct >= shown + 5 || now - last >= 60 || n[1] == n[2]) {
        printf "[windows-qt]   %s: %d/%d (%d %%), %d min\n", what, n[1], n[2], pct, (now - t0) / 60 > "/dev/stderr"
        fflush("/dev/stderr"); shown = pct - pct % 5; last = now
      }
    }' 2>&4
}
# build NAME BUILD-DIR: ninja with progress, then the install into the prefix.
build() {
  local t=$SECONDS
  log "building $1"
  NINJA_STATUS='[%f/%t] ' $nice cmake --build "$2" -j"$jobs" | progress "$1"
  $nice cmake --install "$2"
  log "$1 built and installed in $(minutes $t)"
}

# --- sources (Debian's patches are applied by dpkg-source on extraction) ---
deb_src() {
  [[ -n "$(apt-cache showsrc qt6-base 2>/dev/null)" ]] && return
  # apt-get source needs the archive's source index, which a plain Debian install lacks.
  log "apt knows no source packages: adding /etc/apt/sources.list.d/vortella-deb-src.sources (deb-src lines for the archive already configured) and running apt-get update"
  local sudo=; [[ $(id -u) -eq 0 ]] || sudo=sudo
  sed -e 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
    | $sudo tee /etc/apt/sources.list.d/vortella-deb-src.sources >/dev/null
  $sudo apt-get update -qq
}
# fetch FOLDER PACKAGE=VERSION: a Debian source package, unpacked into $src.
fetch() {
  local folder=$1 package=${2%%=*} version=${2#*=} t=$SECONDS
  [[ -d "$src/$folder" ]] && return
  mkdir -p "$src"
  deb_src
  log "downloading Debian's source package $package $version"
  (cd "$src" && apt-get source --download-only -qq "$2")
  # apt has checked every file against the archive's signed index, so dpkg-source need not
  # look for a signature on the .dsc (it would only warn that it finds no keyring to check it).
  (cd "$src" && dpkg-source --no-check -x "${package}_${version#*:}.dsc")
  log "$package unpacked with Debian's patches in $(minutes $t)"
}

# --- configuration ---
qtbase_options=(
  -DBUILD_SHARED_LIBS=ON -DCMAKE_BUILD_TYPE=Release
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF
  -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=ON
  -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF
  -DINPUT_openssl=no -DFEATURE_ssl=OFF -DFEATURE_schannel=OFF
  -DFEATURE_direct2d=OFF -DFEATURE_direct2d1_1=OFF
  # Gui builds its DirectWrite font database only with Direct2D, but the Windows platform
  # plugin asks for it whenever DirectWrite 3 is there.
  -DFEATURE_directwrite3=OFF
  -DFEATURE_tabletevent=OFF
  -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_glib=OFF
  -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF
  -DFEATURE_system_jpeg=OFF
)
# With Direct2D off, Gui leaves its DirectWrite font engine out, yet the Windows print engine
# still asks it for a GDI font (a link error in Qt6PrintSupport.dll): it never meets one here.
patch_qtbase() {
  sed -i 's/^#if QT_CONFIG(directwrite)$/#if QT_CONFIG(directwrite) \&\& QT_CONFIG(direct2d)/' \
    "$1/src/printsupport/platform/windows/qprintengine_win.cpp"
}
qtmm_options=(
  -DCMAKE_BUILD_TYPE=Release -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DFEATURE_ffmpeg=OFF -DFEATURE_spatialaudio=OFF -DFEATURE_spatialaudio_quick3d=OFF
)
# --- end ---

host_options=(
  "-DCMAKE_TOOLCHAIN_FILE=$toolchain"
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
)
# A module over the qtbase in the prefix.
module_options=(
  "${host_options[@]}" "-DCMAKE_PREFIX_PATH=$prefix" "-DCMAKE_FIND_ROOT_PATH=$prefix;$mingw"
  "-DCMAKE_INSTALL_PREFIX=$prefix"
)

build_qtbase() {
  [[ -f "$work/qtbase.done" ]] && return
  fetch qt6-base-6.4.2+dfsg "qt6-base=$qtbase_version"
  patch_qtbase "$src/qt6-base-6.4.2+dfsg"
  local t=$SECONDS
  # The log's "Could NOT find ZLIB" (and the like) are configure's probes for a system copy that
  # MinGW does not have; Qt then builds the copy it carries (FEATURE_system_*=OFF above).
  log "configuring qtbase"
  mkdir -p "$work/qtbase"
  $nice cmake -S "$src/qt6-base-6.4.2+dfsg" -B "$work/qtbase" -G Ninja \
    "${host_options[@]}" "-DCMAKE_INSTALL_PREFIX=$prefix" "${qtbase_options[@]}"
  log "qtbase configured in $(minutes $t)"
  build qtbase "$work/qtbase"
  touch "$work/qtbase.done"
}

# Windows SDK names are mixed case (<Mferror.h>, Mfplat); MinGW's files are
# lower case, and this file system tells the difference.
case_links() {
  local inc="$work/case/include" h lower found
  mkdir -p "$inc"
  { grep -rhoE '#include ?[<"][A-Za-z0-9_]*[A-Z][A-Za-z0-9_]*\.h[>"]' "$src/qt6-multimedia-6.4.2/src" || true; } \
    | sed -E 's/.*[<"](.*)[>"]/\1/' | sort -u | while read -r h; do
      lower=${h,,}
      [[ -e "$mingw/include/$h" ]] && continue
      # A Windows header, or one of Qt's own ("QUrl.h" is qurl.h there).
      found=$(ls "$mingw/include/$lower" "$prefix"/include/Qt*/"$lower" 2>/dev/null | head -n1 || true)
      if [[ -n "$found" ]]; then ln -sf "$found" "$inc/$h"; fi
    done
}

# Qt Multimedia compiles its video shaders with qsb, a host tool; the macros that call it come
# with the host's shader tools, which a cross build does not find by itself (the Windows
# ShaderTools library itself is never linked).
build_qtmultimedia() {
  [[ -f "$work/qtmultimedia.done" ]] && return
  fetch qt6-multimedia-6.4.2 "qt6-multimedia=$qtmm_version"
  local t=$SECONDS
  local inc="$work/case/include"
  case_links
  local libs=() name
  for name in Mf Mfuuid Mfplat Mfcore Propsys; do
    libs+=("-DWMF_${name^^}_LIBRARY=$mingw/lib/lib${name,,}.a")
  done
  log "configuring qtmultimedia"
  mkdir -p "$work/qtmultimedia"
  $nice cmake -S "$src/qt6-multimedia-6.4.2" -B "$work/qtmultimedia" -G Ninja \
    "${module_options[@]}" "-DCMAKE_CXX_FLAGS=-I$inc" "${libs[@]}" "${qtmm_options[@]}" \
    "-DQt6ShaderTools_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6ShaderTools"
  log "qtmultimedia configured in $(minutes $t)"
  build qtmultimedia "$work/qtmultimedia"
  touch "$work/qtmultimedia.done"
}

# giflib as a static library: the program links it into its executables.
build_giflib() {
  [[ -f "$prefix/lib/libgif.a" ]] && return
  fetch giflib-5.2.1 "giflib=$giflib_version"
  local t=$SECONDS
  log "building giflib"
  local d="$work/giflib" f
  rm -rf "$d"; mkdir -p "$d"
  for f in dgif_lib.c egif_lib.c gifalloc.c gif_err.c gif_font.c gif_hash.c openbsd-reallocarray.c quantize.c; do
    [[ -f "$src/giflib-5.2.1/$f" ]] || continue
    $nice x86_64-w64-mingw32-gcc-posix -O2 -c "$src/giflib-5.2.1/$f" -o "$d/${f%.c}.o" -I"$src/giflib-5.2.1"
  done
  x86_64-w64-mingw32-ar rcs "$d/libgif.a" "$d"/*.o
  install -D -m644 "$d/libgif.a" "$prefix/lib/libgif.a"
  install -D -m644 "$src/giflib-5.2.1/gif_lib.h" "$prefix/include/gif_lib.h"
  install -D -m644 "$src/giflib-5.2.1/COPYING" "$prefix/licenses/giflib/COPYING"
  log "giflib built in $(minutes $t)"
}

# Qt's Russian texts (its dialogs' buttons, --help's headings): Debian's, where a Qt that
# installs by itself keeps them.
translations() {
  install -D -m644 /usr/share/qt6/translations/qtbase_ru.qm "$prefix/translations/qtbase_ru.qm"
}

licences() {
  mkdir -p "$prefix/licenses/qt"
  cp "$src/qt6-base-6.4.2+dfsg/LICENSES/"LGPL-3.0-only.txt "$src/qt6-base-6.4.2+dfsg/LICENSES/"GPL-3.0-only.txt \
     "$src/qt6-base-6.4.2+dfsg/LICENSES/"GPL-2.0-only.txt "$prefix/licenses/qt/" 2>/dev/null || true
  cp "$src/qt6-base-6.4.2+dfsg/debian/copyright" "$prefix/licenses/qt/qtbase-copyright"
  cp "$src/qt6-multimedia-6.4.2/debian/copyright" "$prefix/licenses/qt/qtmultimedia-copyright"
  cp "$src/giflib-5.2.1/debian/copyright" "$prefix/licenses/giflib/copyright"
  cat > "$prefix/licenses/SOURCES.txt" <<EOF
Qt 6.4.2 and giflib 5.2.1 in this program were built from Debian 12's source
packages, with Debian's patches applied:
  qt6-base $qtbase_version, qt6-multimedia $qtmm_version, giflib $giflib_version
  https://snapshot.debian.org/package/qt6-base/$qtbase_version/
  https://snapshot.debian.org/package/qt6-multimedia/$qtmm_version/
  https://snapshot.debian.org/package/giflib/$giflib_version/
Qt is used under the GNU LGPL version 3 (LGPL-3.0-only.txt);
giflib under the MIT licence (COPYING).
EOF
}

build_qtbase
build_qtmultimedia
build_giflib
translations
licences
touch "$prefix/.complete"
log "Qt for Windows ready in $(minutes "$started"): $prefix"
echo "$prefix" >&3
