#!/usr/bin/env bash
# Renders every window and drawing of one fixed chart into PNG files in one folder, for a person to
# look through before resolving a change to a window: the program is started offscreen on a screen
# of the given size (1366x768 by default, the smallest the program supports) for a new user whose
# start chart is fixed, and the checks of tests/e2e_ecran walk every item of the menus (each dialog
# pictured before it is cancelled, the chart parameters accepted so that each chart is drawn, each
# window the item opens pictured), draw the natal chart in every drawing type of the wheel, and
# draw it through the commands of the Indian charts, the dials, the maps and the graphs.
# The pictures are numbered in the order of the walk and named by the menu item.
#
#   scripts/gallery.sh [folder] [WIDTHxHEIGHT] [LANGUAGE]   (default: galerie/, 1366x768, French)
#
# LANGUAGE is FR, US (English), IT or SP: the program starts as with that language switch, so that the walk
# can be looked at in each language (the checks' verdicts then assume French texts in places).
#
# The build tree is build/ (or $BUILD_DIR), configured with the tests (scripts/build.sh). The
# checks' verdicts are printed; the pictures are written whatever they say.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
dossier=${1:-galerie}
ecran=${2:-1366x768}
langue=${3:-}
if [[ -n $langue && ! $langue =~ ^(FR|US|IT|SP)$ ]]; then
  echo "language '$langue': FR, US, IT or SP expected" >&2
  exit 2
fi
if [[ ! $ecran =~ ^[0-9]+x[0-9]+$ ]]; then
  echo "screen size '$ecran': WIDTHxHEIGHT expected, as 1366x768" >&2
  exit 2
fi
cmake --build "$BUILD_DIR" --target e2e_ecran_tests
rm -rf "$dossier"
mkdir -p "$dossier"
dossier=$(cd "$dossier" && pwd)
for suite in DessinsVisibles CartesVisibles BandesLaterales ContenanceEcran; do
  mkdir -p "$dossier/$suite"
  VELMOR_GALERIE="$dossier/$suite" VELMOR_ECRAN="$ecran" VELMOR_LANGUE="$langue" QT_QPA_PLATFORM=offscreen \
    "$BUILD_DIR/bin/e2e_ecran_tests" --gtest_filter="$suite.*" 2>/dev/null | grep -E '^\[ *(OK|FAILED) *\]' || true
done
echo "$(find "$dossier" -name '*.png' | wc -l) pictures in $dossier (screen $ecran${langue:+, language $langue})"
