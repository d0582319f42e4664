#!/usr/bin/env bash
# KissFFT (BSD) for 64-bit Windows from Debian's own source package: its float variant, the one
# Debian builds, as a static MinGW library the program links in. Kept apart from Qt's cache
# (scripts/windows-qt.sh), so adding it rebuilt nothing there; a few seconds on a first run.
#
#   scripts/windows-kissfft.sh            build when missing, print the prefix
#   scripts/windows-kissfft.sh --prefix   only print where the prefix is (or would be)
set -euo pipefail
version=131.1.0-4.1~deb12u1
cache="${XDG_CACHE_HOME:-$HOME/.cache}/vortella/windows"
prefix="$cache/kissfft-${version//\~/_}"
[[ "${1:-}" == --prefix ]] && { echo "$prefix"; exit 0; }
[[ -f "$prefix/lib/libkissfft-float.a" ]] && { echo "$prefix"; exit 0; }

src="$cache/src"
mkdir -p "$src"
# What the fetch and the compiler say goes to a log; one line to standard error says the end.
log="$cache/kissfft-build.log"
: > "$log"
trap 'echo "[windows-kissfft] failed; see $log" >&2' ERR
if [[ ! -d "$src/kissfft-131.1.0" ]]; then
  # apt-get source needs a deb-src entry; windows-qt.sh adds the same one when it builds Qt.
  if [[ -z "$(apt-cache showsrc kissfft 2>/dev/null)" ]]; then
    sudo=; [[ $(id -u) -eq 0 ]] || sudo=sudo
    sed -e 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
      | $sudo tee /etc/apt/sources.list.d/vortella-deb-src.sources >/dev/null
    $sudo apt-get update -qq >>"$log" 2>&1
  fi
  (cd "$src" && apt-get source -qq "kissfft=$version") >>"$log" 2>&1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for f in kiss_fft.c kiss_fftr.c; do
  x86_64-w64-mingw32-gcc-posix -O2 -Dkiss_fft_scalar=float -c "$src/kissfft-131.1.0/$f" \
    -o "$work/${f%.c}.o" -I"$src/kissfft-131.1.0" >>"$log" 2>&1
done
x86_64-w64-mingw32-ar rcs "$work/libkissfft-float.a" "$work"/*.o >>"$log" 2>&1
for h in kiss_fft.h kiss_fftr.h; do
  install -D -m644 "$src/kissfft-131.1.0/$h" "$prefix/include/$h"
done
install -D -m644 "$src/kissfft-131.1.0/COPYING" "$prefix/licenses/kissfft/COPYING"
cp "$src/kissfft-131.1.0/debian/copyright" "$prefix/licenses/kissfft/copyright"
cat > "$prefix/licenses/kissfft/SOURCE.txt" <<TXT
KissFFT 131.1.0 in this program was built from Debian 12's source package
kissfft $version, with Debian's patches applied:
  https://snapshot.debian.org/package/kissfft/$version/
It is used under the BSD 3-clause licence (COPYING).
TXT
# The library last: its presence says the prefix is whole.
install -D -m644 "$work/libkissfft-float.a" "$prefix/lib/libkissfft-float.a"
echo "[windows-kissfft] KissFFT built" >&2
echo "$prefix"
