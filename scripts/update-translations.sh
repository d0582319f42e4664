#!/usr/bin/env bash
# Brings translations/vortella_en.ts up to date with the texts marked in the sources (tr,
# QCoreApplication::translate, QT_TRANSLATE_NOOP): new texts come in unfinished, for a
# translator (Qt Linguist, or by hand), texts gone from the code are dropped. The completeness
# test (ctest -R translations) fails until every text has its finished English translation.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
cd "$top"
"$lupdate" -locations none -no-obsolete -source-language ru_RU -target-language en_US \
  src -ts translations/vortella_en.ts
