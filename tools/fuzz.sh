#!/usr/bin/env bash
# tools/fuzz.sh MINUTES [JOBS]
# Builds every libFuzzer target (tests/fuzz/*_fuzz.cpp) under ASan+UBSan, as tools/test.sh does,
# and runs each of them for MINUTES minutes, side by side (at most JOBS at once, default 4), from
# the seeds in tests/fuzz/seeds and a corpus kept in build/fuzz/corpus/NAME between runs.
# Prints each target's runs, new features and crashes; exits 1 when any target found a crash (the
# input is kept as build/fuzz/artifacts/NAME/crash-*, to be replayed with `build/fuzz/NAME FILE`).
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:?usage: tools/fuzz.sh MINUTES [JOBS]}
jobs=${2:-4}
if ! [[ $minutes =~ ^[0-9]+$ ]] || ((minutes < 1)); then
  echo "tools/fuzz.sh: MINUTES is a whole number of minutes, at least 1" >&2
  exit 2
fi
command -v clang++ >/dev/null || { echo "tools/fuzz.sh: clang++ is needed" >&2; exit 2; }

cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DOSSIVANE_FUZZ=ON -DOSSIVANE_DESKTOP=OFF -DOSSIVANE_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-sanitize-recover=all -O1" >/dev/null

targets=()
for src in tests/fuzz/*_fuzz.cpp; do targets+=("$(basename "$src" .cpp)"); done
cmake --build build/fuzz --target "${targets[@]}" -j 4 >/dev/null

seconds=$((minutes * 60))
running=0
for name in "${targets[@]}"; do
  mkdir -p "build/fuzz/corpus/$name" "build/fuzz/artifacts/$name"
  (
    build/fuzz/"$name" -max_total_time="$seconds" -max_len=65536 -timeout=20 -rss_limit_mb=4096 \
      -artifact_prefix="build/fuzz/artifacts/$name/" -print_final_stats=1 \
      "build/fuzz/corpus/$name" tests/fuzz/seeds >"build/fuzz/$name.log" 2>&1
    echo $? >"build/fuzz/$name.rc"
  ) &
  running=$((running + 1))
  if ((running >= jobs)); then
    wait -n
    running=$((running - 1))
  fi
done
wait

failed=0
for name in "${targets[@]}"; do
  rc=$(cat "build/fuzz/$name.rc")
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "build/fuzz/$name.log" | grep -o '[0-9]*$' || echo "?")
  features=$(grep -o 'ft: [0-9]*' "build/fuzz/$name.log" | tail -1 | grep -o '[0-9]*' || echo "?")
  corpus=$(find "build/fuzz/corpus/$name" -type f | wc -l)
  crashes=$(find "build/fuzz/artifacts/$name" -type f | wc -l)
  echo "$name: ${minutes} min, $runs runs, $features features, corpus $corpus, crashes $crashes, exit $rc"
  if [[ $rc != 0 ]] || ((crashes > 0)); then
    failed=1
    tail -30 "build/fuzz/$name.log"
  fi
done
exit $failed
