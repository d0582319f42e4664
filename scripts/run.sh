#!/usr/bin/env bash
# Installs what is missing, builds the program and vortella-render (optimised) and starts the
# program; vortella-render is then build/release/src/vortella-render.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
cmake -S "$top" -B "$top/build/release" -DCMAKE_BUILD_TYPE=Release -DVORTELLA_TESTS=OFF -DVORTELLA_BENCH=OFF
cmake --build "$top/build/release" -j"$(nproc)" --target vortella vortella-render
exec "$top/build/release/src/vortella" "$@"
