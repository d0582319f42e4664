#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need, when any is missing.
# Runs apt-get as root, or through sudo for a normal user.
set -euo pipefail

packages=(
  cmake g++ make
  # Keeps compiled objects, so a second build on the machine compiles only what changed.
  ccache
  qt6-base-dev qt6-translations-l10n
  # The English texts: lupdate and lrelease, and their CMake functions.
  qt6-l10n-tools qt6-tools-dev
  libbenchmark-dev
  fonts-dejavu-core
  fp-utils xchm
  # Wine's Tahoma, the windows' font (loaded at start-up; DejaVu stands in without it).
  fonts-wine
  # vortella-render writes the sweep's animated GIF through giflib.
  libgif-dev
  # Vector pictures and the worksheet: Qt SVG and PrintSupport (in qt6-base-dev); the tests
  # draw the SVG files with librsvg and read the PDF files with poppler's tools.
  qt6-svg-dev librsvg2-bin poppler-utils
  # Qt's CMake files look for it (else configuring says "Could NOT find XKB").
  libxkbcommon-dev
  # The install check: the installed program under Xvfb, its menu entry and metadata.
  xvfb xauth x11-utils xdotool desktop-file-utils appstream
  # scripts/close-window.py closes a window as a window manager does, through Xlib.
  python3-xlib
  # The install check renders the manual pages, English and Russian.
  man-db groff-base
  # Sound: playback through Qt Multimedia; its tests play into a PulseAudio sink that writes
  # into a pipe, and read the WAV files back with Debian's Python.
  qt6-multimedia-dev pulseaudio pulseaudio-utils python3-numpy
  # The measured signals' spectrum: KissFFT (BSD, so it ships with the MIT-licensed program;
  # FFTW would be faster but is GPL).
  libkissfft-dev
  # The fuzz targets under libFuzzer (scripts/fuzz.sh, run by the tests).
  clang libclang-rt-14-dev
  # scripts/compare-render.py reads the PNG files' pixels.
  python3-pil
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
