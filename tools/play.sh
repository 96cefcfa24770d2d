#!/usr/bin/env bash
# Builds every release program (the game, the scenario runner, the benchmarks) into build/release/
# and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
cmake --preset release -DOSSIVANE_DESKTOP=ON -DOSSIVANE_BENCH=ON >/dev/null
cmake --build --preset release --target ossivane ossivane-sim ossivane-bench
if [ ! -f content/scene/game.json ]; then
  echo "The scene \"Game\" is not authored yet; showing the desktop host's test scene." >&2
  exec build/release/ossivane --scene tests/desktop/scene.json
fi
exec build/release/ossivane
