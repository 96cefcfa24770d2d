#!/usr/bin/env bash
# Builds everything under ASan+UBSan (warnings are errors) and runs every test, then runs the
# save-file fuzzer for a fixed number of runs on its seeds. (clang 14 miscompiles its function
# sanitizer over coroutines, so that one check is left out of the fuzz build.)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan
# Every authored JSON file in the content layout; names each file that is not.
find content tests -name '*.json' -print0 | sort -z | xargs -0 build/asan/ossivane-sim --format --check

if compgen -G "tests/fuzz/*_fuzz.cpp" >/dev/null && command -v clang++ >/dev/null; then
  cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DOSSIVANE_FUZZ=ON -DOSSIVANE_DESKTOP=OFF -DOSSIVANE_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-sanitize-recover=all -O1" >/dev/null
  for src in tests/fuzz/*_fuzz.cpp; do
    name=$(basename "$src" .cpp)
    cmake --build build/fuzz --target "$name"
    seeds="tests/fuzz/seeds"
    corpus=$(mktemp -d)
    build/fuzz/"$name" -runs=1000 -seed=1 -max_len=65536 "$corpus" "$seeds"
    rm -rf "$corpus"
  done
fi
