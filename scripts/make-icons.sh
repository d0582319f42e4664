#!/usr/bin/env bash
# Makes the program's PNG icons from packaging/icons/vortella.svg (needs ImageMagick).
# The PNGs are kept in the repository, so building and installing need no SVG renderer.
set -euo pipefail
icons=$(cd "$(dirname "$0")/../packaging/icons" && pwd)
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "$icons/$size"
  convert -background none -density 384 "$icons/vortella.svg" -resize "${size}x${size}" \
    -strip "PNG32:$icons/$size/vortella.png"
done
