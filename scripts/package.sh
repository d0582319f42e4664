#!/usr/bin/env bash
# Builds the Debian package vortella_<version>_<arch>.deb into build/package (optimised, with
# Debian's hardening flags) and checks it with lintian. Install it with
#   sudo apt install ./build/package/vortella_*.deb
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh" dpkg-dev lintian
build="$top/build/package"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVORTELLA_TESTS=OFF -DVORTELLA_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake --build "$build" -j"$(nproc)"
(cd "$build" && cpack -G DEB)
deb=$(ls -t "$build"/vortella_*.deb | head -n1)
# vortella-render's front and the modules it loads from its folder.
contents=$(dpkg-deb -c "$deb")
for f in usr/lib/vortella/vortella-render usr/lib/vortella/modules/vortella-render-draw.so \
         usr/lib/vortella/modules/vortella-render-svg.so; do
  grep -q " \./$f\$" <<<"$contents" || { echo "package.sh: $deb lacks $f" >&2; exit 1; }
done
# Errors fail the run; warnings are shown.
lintian --fail-on error --info "$deb"
echo "built $deb"
