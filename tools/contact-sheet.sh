#!/bin/sh
# Pictures of every view a player reaches, one contact sheet per area, drawn offscreen (no display).
#   tools/contact-sheet.sh [LANG] [OUTDIR]   LANG: en (default), ko or all; OUTDIR: docs/screens
#   tools/contact-sheet.sh --record          re-records the golden pictures (tests/golden) of both
#                                            languages from the current art, after a deliberate change
# Uses the release build (build/release), building it first.
set -eu
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release -j 4 --target ossivane-shots >/dev/null
shots=build/release/ossivane-shots
if [ "${1:-}" = "--record" ]; then
    for n in 0 1; do "$shots" --language "$n" --golden tests/golden --record; done
    exit 0
fi
lang=${1:-en}
out=${2:-docs/screens}
case "$lang" in
    en) set -- 0 ;;
    ko) set -- 1 ;;
    all) set -- 0 1 ;;
    *) echo "unknown language $lang (en, ko or all)" >&2; exit 2 ;;
esac
for n in "$@"; do "$shots" --language "$n" --out "$out"; done
echo "contact sheets in $out"
