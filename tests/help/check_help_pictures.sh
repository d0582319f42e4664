#!/usr/bin/env bash
# Fails when a picture of the help is not what docs/help/make-pictures.sh makes of this build:
# each one drawn anew into a folder of its own and compared by its pixels, and none kept that
# the script does not make. Skipped (77) without the windows' font.
# Usage: check_help_pictures.sh VORTELLA_RENDER VORTELLA_HELP_PICTURES HELP_FOLDER WORK_FOLDER
set -euo pipefail
render=$1 windows=$2 help=$3 work=$4
rm -rf "$work"
mkdir -p "$work"
status=0
VORTELLA_HELP_PICTURES=$windows bash "$help/make-pictures.sh" "$render" "$work" || status=$?
if [ "$status" -eq 77 ]; then
  exit 77
elif [ "$status" -ne 0 ]; then
  echo "make-pictures.sh failed ($status)" >&2
  exit 1
fi
if ! "$windows" --compare "$help" "$work"; then
  echo "Draw them anew: docs/help/make-pictures.sh path/to/vortella-render" >&2
  exit 1
fi
