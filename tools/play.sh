#!/usr/bin/env bash
# Builds the release game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
if [ -x build/release/ossivane ]; then
  exec build/release/ossivane "$@"
fi
echo "The desktop host is not built yet; running the shipped scene in the headless host." >&2
exec build/release/ossivane-sim --check content/scene/game.json
