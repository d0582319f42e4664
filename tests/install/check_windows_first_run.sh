#!/usr/bin/env bash
# The Windows command's first run on a fresh machine: scripts/windows.sh --tests with an empty
# Qt cache (given through XDG_CACHE_HOME) and stand-ins for apt, dpkg-source, CMake and CTest
# that talk as much as the real Qt build does. Only Qt's folder may reach the program's CMake;
# the Qt build's output goes to its log, its stages and progress to standard error; a second
# run finds the cache and builds nothing again.
# Usage: tests/install/check_windows_first_run.sh
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "first-run check: $*" >&2; exit 1; }
bin="$tmp/bin"
mkdir -p "$bin" "$tmp/cache"
export STANDIN_LOG="$tmp/calls"

# A line of noise the size of a compiler's command line, many times over.
cat > "$bin/noise" <<'EOF'
#!/usr/bin/env bash
for i in $(seq 1 "$1"); do
  echo "-- Performing Test HAVE_SOMETHING_$i - Success; /usr/bin/x86_64-w64-mingw32-g++-posix -DQT_CORE_LIB -I/some/long/include/path -O2 -std=c++17 -c file$i.cpp"
done
echo "CMake Warning: Could NOT find ZLIB (missing: ZLIB_LIBRARY ZLIB_INCLUDE_DIR)" >&2
EOF
cat > "$bin/dpkg-query" <<'EOF'
#!/usr/bin/env bash
printf 'install ok installed'
EOF
cat > "$bin/apt-cache" <<'EOF'
#!/usr/bin/env bash
echo "Package: $2"
EOF
# apt-get source --download-only PKG=VERSION...: a .dsc for each.
cat > "$bin/apt-get" <<'EOF'
#!/usr/bin/env bash
echo "apt-get $*" >> "$STANDIN_LOG"
noise 50
for a in "$@"; do [[ $a == *=* ]] && touch "${a%%=*}_${a#*=}.dsc"; done
exit 0
EOF
# dpkg-source -x NAME_VERSION.dsc: the source tree, with what the licences step copies.
cat > "$bin/dpkg-source" <<'EOF'
#!/usr/bin/env bash
dsc=${!#}; name=${dsc%%_*}; version=${dsc#*_}; version=${version%.dsc}; version=${version%%-*}
d="$name-$version"
mkdir -p "$d/debian" "$d/LICENSES" "$d/src/printsupport/platform/windows"
touch "$d/src/printsupport/platform/windows/qprintengine_win.cpp"; touch "$d/debian/copyright" "$d/LICENSES/LGPL-3.0-only.txt" "$d/gif_lib.h" "$d/COPYING"
echo "dpkg-source: warning: extracting unsigned source package ($dsc)" >&2
noise 20
EOF
# cmake: configure talks, --build counts like ninja, --install puts a file into the prefix;
# the program's own configure is recorded.
cat > "$bin/cmake" <<'EOF'
#!/usr/bin/env bash
echo "cmake $*" >> "$STANDIN_LOG"
case "$1" in
  --build) for i in $(seq 1 400); do echo "${NINJA_STATUS:-[?]}$i/400 Building CXX object x$i.obj" | sed "s/%f/$i/; s/%t/400/"; done ;;
  --install) p=$(sed -n 's/^cmake -S .* -DCMAKE_INSTALL_PREFIX=\([^ ]*\) .*/\1/p' "$STANDIN_LOG" | tail -n1)
             mkdir -p "$p/bin"; touch "$p/bin/Qt6Core.dll"; noise 30 ;;
  *) b=$(printf '%s\n' "$@" | sed -n '/^-B$/{n;p}'); mkdir -p "$b"
     [[ $* == *" -S "*/src/qt6-* ]] && noise 300; exit 0 ;;
esac
EOF
cat > "$bin/ctest" <<'EOF'
#!/usr/bin/env bash
echo "ctest $*" >> "$STANDIN_LOG"
EOF
for tool in x86_64-w64-mingw32-gcc-posix x86_64-w64-mingw32-ar; do
  printf '#!/usr/bin/env bash\necho "%s $*" >> "$STANDIN_LOG"\n' "$tool" > "$bin/$tool"
done
chmod +x "$bin"/*
# The archive's .a that the giflib step installs.
printf '#!/usr/bin/env bash\nfor a; do [[ $a == *.a ]] && : > "$a"; done; exit 0\n' > "$bin/x86_64-w64-mingw32-ar"

run() { PATH="$bin:$PATH" XDG_CACHE_HOME="$tmp/cache" JOBS=2 NICE=0 WINDOWS_BUILD="$tmp/build" \
  "$top/scripts/windows.sh" --tests; }
run > "$tmp/out" 2> "$tmp/err" || { cat "$tmp/err" >&2; fail "the first run failed"; }

prefix=$(XDG_CACHE_HOME="$tmp/cache" "$top/scripts/windows-qt.sh" --prefix)
[[ -f "$prefix/.complete" ]] || fail "no complete prefix in $prefix"
grep -qF -- "-DCMAKE_PREFIX_PATH=$prefix " "$STANDIN_LOG" || fail "the program's CMake did not get Qt's folder"
grep -F -- "-B $tmp/build " "$STANDIN_LOG" | grep -q -- "-DCMAKE_PREFIX_PATH=$prefix -D" \
  || fail "Qt's folder reached the program's CMake with more than the folder"
grep -q '^ctest' "$STANDIN_LOG" || fail "the tests did not run"
log=$(ls "$tmp/cache/vortella/windows/"qt-build-*.log)
grep -q 'Could NOT find ZLIB' "$log" || fail "the Qt build's output is not in its log"
(( $(wc -c < "$log") > 50000 )) || fail "the log is shorter than the build's output"
grep -q 'Could NOT find\|Performing Test' "$tmp/out" "$tmp/err" && fail "the Qt build's own output reached the terminal"
for stage in "configuring qtbase" "building qtbase" "qtbase: 400/400 (100 %)" \
             "qtmultimedia built and installed" "giflib built" "Qt for Windows ready in"; do
  grep -qF "$stage" "$tmp/err" || fail "no \"$stage\" on standard error"
done
(( $(grep -c 'qtbase: [0-9]*/400' "$tmp/err") <= 21 )) || fail "the progress says too much"

# The second run takes the cached Qt.
: > "$STANDIN_LOG"
run > "$tmp/out" 2> "$tmp/err" || { cat "$tmp/err" >&2; fail "the second run failed"; }
grep -q -- '--build .*/work-' "$STANDIN_LOG" && fail "the second run built Qt again"
! grep -q '^\[windows-qt\]' "$tmp/err" || fail "the second run talks about Qt: $(head -n3 "$tmp/err")"
echo "first-run check: Qt's folder alone reached CMake; the build's $(wc -c < "$log") bytes of output went to its log"
