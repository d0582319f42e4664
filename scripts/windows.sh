#!/usr/bin/env bash
# Vortella for 64-bit Windows, built on Debian: installs what is missing, builds Qt for Windows
# once (scripts/windows-qt.sh keeps it in ~/.cache/vortella/windows), cross-builds the program
# and its tests, runs the tests under Wine, compares vortella-render.exe's files with the Linux
# build's, and writes build/windows/vortella-<version>-setup.exe, build/windows/vortella-<version>.msi
# and build/windows/vortella-<version>-windows.zip, each installer checked under Wine.
#
#   scripts/windows.sh            everything
#   scripts/windows.sh --tests    build and run the Windows tests only (CI)
#
# Environment: JOBS (default: the number of processors), QT_JOBS (for building Qt, default
# JOBS), COMPARE (command lines compared with the Linux renderer, default 200; 0 skips the
# comparison), WINDOWS_BUILD (the build folder, default build/windows).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs="${JOBS:-$(nproc)}"
build="${WINDOWS_BUILD:-$top/build/windows}"
mode="${1:-all}"

"$top/scripts/deps.sh" g++-mingw-w64-x86-64-posix wine64 nsis wixl qt6-shadertools-dev zip \
  ninja-build dpkg-dev python3-pil
# Only the prefix comes on standard output; the Qt build's stages and progress on standard error.
prefix=$(JOBS="${QT_JOBS:-$jobs}" "$top/scripts/windows-qt.sh")
[[ -d "$prefix" && "$prefix" != *$'\n'* ]] || { echo "windows.sh: no Qt for Windows in '$prefix'" >&2; exit 1; }
# The measurements' FFT; without it the build leaves the signal fit out.
kissfft=$("$top/scripts/windows-kissfft.sh" || echo "")

cmake -S "$top" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$top/packaging/windows/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix;/usr/x86_64-w64-mingw32" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DGIF_INCLUDE_DIR="$prefix/include" -DGIF_LIBRARY="$prefix/lib/libgif.a" \
  -DVORTELLA_KISSFFT_PREFIX="$kissfft" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$top/packaging/windows/wine-run.sh" \
  -DVORTELLA_BENCH=OFF
cmake --build "$build" -j"$jobs"

echo "Windows tests under Wine:"
(cd "$build" && ctest -j"$jobs" --output-on-failure)
[[ "$mode" == --tests ]] && exit 0

# The same pictures to the byte as the Linux build's.
if [[ "${COMPARE:-200}" != 0 ]]; then
  linux="$top/build/release"
  cmake -S "$top" -B "$linux" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$linux" -j"$jobs" --target vortella-render
  # The Windows build's Qt has no Qt SVG: its vector pictures are PDF only.
  VECTOR=pdf /usr/bin/python3 "$top/scripts/compare-render.py" --bytes "$linux/src/vortella-render" \
    "$top/packaging/windows/wine-run.sh $build/src/vortella-render.exe" "${COMPARE:-200}"
fi

# The program's folder, then the installer over it and the zip of it.
version=$(sed -n 's/^project(Vortella VERSION \([0-9.]*\).*/\1/p' "$top/CMakeLists.txt")
stage="$build/stage/Vortella"
rm -rf "$build/stage"
cmake --install "$build" --prefix "$stage"
# What the installer writes and the uninstaller takes away again, file by file.
(cd "$stage"
 find . -mindepth 1 -type d | sort | while read -r d; do
   w=${d#./}; echo "CreateDirectory \"\$INSTDIR\\${w//\//\\}\""
 done > "$build/stage/files.nsh"
 find . -type f | sort | while read -r f; do
   w=${f#./}; w=${w//\//\\}
   echo "File \"/oname=$w\" \"$stage/${f#./}\""
 done >> "$build/stage/files.nsh"
 { find . -type f | sort | while read -r f; do w=${f#./}; echo "Delete \"\$INSTDIR\\${w//\//\\}\""; done
   find . -mindepth 1 -type d | sort -r | while read -r d; do w=${d#./}; echo "RMDir \"\$INSTDIR\\${w//\//\\}\""; done
 } > "$build/stage/remove.nsh")
version4=$(echo "$version.0.0.0" | cut -d. -f1-4)
makensis -V2 -DVERSION="$version" -DVERSION4="$version4" -DSTAGE="$stage" -DFILES="$build/stage/files.nsh" \
  -DREMOVE="$build/stage/remove.nsh" -DOUTFILE="$build/vortella-$version-setup.exe" \
  "$top/packaging/windows/vortella.nsi"
# The MSI for deployment by Group Policy, Intune or SCCM: wixl takes the files from a fragment
# listing the staged tree, with paths relative to the folder it runs in.
msi="$build/msi"
rm -rf "$msi"; mkdir -p "$msi"
cp "$top/packaging/icons/vortella.ico" "$msi/"
sed "s/VERSION/$version/g" "$top/packaging/windows/installed.txt" > "$msi/installed.txt"
(cd "$build/stage" && find Vortella -mindepth 1 | sort \
   | wixl-heat -p Vortella/ --component-group ProgramFiles --var var.Stage --directory-ref INSTALLDIR \
       --win64) > "$msi/files.wxs"
(cd "$msi" && wixl -a x64 -D Version="$(echo "$version.0.0" | cut -d. -f1-3)" -D Stage=../stage/Vortella \
   -D Icon=vortella.ico -D Win64=yes -o "$build/vortella-$version.msi" \
   "$top/packaging/windows/vortella.wxs" files.wxs
 # A later version, for the check that one replaces the other.
 wixl -a x64 -D Version="$(echo "$version.0.0" | cut -d. -f1-2).65000" -D Stage=../stage/Vortella \
   -D Icon=vortella.ico -D Win64=yes -o later.msi "$top/packaging/windows/vortella.wxs" files.wxs)
rm -f "$build/vortella-$version-windows.zip"
(cd "$build/stage" && zip -qr9 "$build/vortella-$version-windows.zip" Vortella)
# The installer used as an administrator would: silent install, silent uninstall.
"$top/packaging/windows/check-installer.sh" "$build/vortella-$version-setup.exe"
"$top/packaging/windows/check-installer.sh" "$build/vortella-$version.msi" "$msi/later.msi"
# Its pages in the user's language, by the program's rule.
"$top/packaging/windows/installer-screenshots.sh" "$build/vortella-$version-setup.exe" "$build/screenshots"
echo "Written: $build/vortella-$version-setup.exe"
echo "         $build/vortella-$version.msi"
echo "         $build/vortella-$version-windows.zip"
