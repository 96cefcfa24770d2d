#!/usr/bin/env bash
# Prints the line coverage of src/, engine/ and apps/ per folder, from the counters that a build
# compiled with --coverage left after its tests ran. No threshold: it reports.
# Usage: tools/coverage-summary.sh BUILD_DIR [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: tools/coverage-summary.sh BUILD_DIR [JOBS]}
jobs=${2:-$(nproc)}
json="$build/coverage-summary.json"
gcovr --root . --object-directory "$build" -j "$jobs" --filter 'src/' --filter 'engine/' --filter 'apps/' \
  --json-summary "$json" >/dev/null
python3 - "$json" <<'PY'
import collections, json, os, sys

files = json.load(open(sys.argv[1]))["files"]
if not files:
    sys.exit("no coverage counters found: was the build compiled with --coverage and tested?")
folders = collections.defaultdict(lambda: [0, 0])
for f in files:
    entry = folders[os.path.dirname(f["filename"])]
    entry[0] += f["line_covered"]
    entry[1] += f["line_total"]
width = max(len(name) for name in folders)
covered = total = 0
for name in sorted(folders):
    c, t = folders[name]
    covered, total = covered + c, total + t
    print(f"{name:<{width}}  {100.0 * c / max(t, 1):5.1f}%  of {t:5d} lines")
print(f"{'all':<{width}}  {100.0 * covered / max(total, 1):5.1f}%  of {total:5d} lines")
PY
