#!/usr/bin/env bash
# Makes the program's PNG icons and Windows icon from packaging/icons/vortella.svg (needs ImageMagick).
# The PNGs are kept in the repository, so building and installing need no SVG renderer.
set -euo pipefail
icons=$(cd "$(dirname "$0")/../packaging/icons" && pwd)
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "$icons/$size"
  convert -background none -density 384 "$icons/vortella.svg" -resize "${size}x${size}" \
    -strip "PNG32:$icons/$size/vortella.png"
done
# Windows' icon (the executable's resource, the installers, the lesson file type): the same
# pictures in one .ico, also kept in the repository; the small ones as bitmaps, the large ones
# as PNG (as Windows keeps them since Vista, a tenth of the size).
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
convert "$icons"/{16,24,32,48}/vortella.png "$tmp/small.ico"
/usr/bin/python3 - "$tmp/small.ico" "$icons/vortella.ico" "$icons"/{64,128,256}/vortella.png <<'PY'
import struct, sys
small = open(sys.argv[1], 'rb').read()
count = struct.unpack('<H', small[4:6])[0]
images = []
for i in range(count):
    entry = small[6 + 16 * i:22 + 16 * i]
    size, offset = struct.unpack('<II', entry[8:16])
    images.append((entry[:8], small[offset:offset + size]))
for name in sys.argv[3:]:
    data = open(name, 'rb').read()
    width, height = struct.unpack('>II', data[16:24])
    images.append((struct.pack('<BBBBHH', width % 256, height % 256, 0, 0, 1, 32), data))
out = struct.pack('<HHH', 0, 1, len(images))
offset = 6 + 16 * len(images)
for head, data in images:
    out += head + struct.pack('<II', len(data), offset)
    offset += len(data)
open(sys.argv[2], 'wb').write(out + b''.join(data for _, data in images))
PY
# The installers' welcome and finish pages: the icon on the left-hand strip (164 x 314, the
# 24-bit bitmap NSIS shows there).
convert -size 164x314 gradient:'#ffffff-#d8e6f0' "$icons/128/vortella.png" -gravity north \
  -geometry +0+48 -composite -type TrueColor BMP3:"$icons/../windows/wizard.bmp"
