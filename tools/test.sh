#!/usr/bin/env bash
# Builds everything under ASan+UBSan (warnings are errors) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan
