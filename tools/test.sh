#!/usr/bin/env bash
# The test command. Checks the C++ layout (clang-format), builds everything under ASan+UBSan with
# coverage counters (warnings are errors), runs every test, checks the content layout, runs
# clang-tidy over the game, the engine and the programs, prints a line coverage summary per
# folder, and runs each fuzz target for a fixed number of runs on its seeds (their output goes to
# build/fuzz/fuzz.log). Ends with one summary line; exits non-zero when any step failed.
# OSSIVANE_JOBS sets the parallel jobs of the builds and checks (default: every core).
# (clang 14 miscompiles its function sanitizer over coroutines, so that one check is left out of
# the fuzz build.)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
jobs=${OSSIVANE_JOBS:-$(nproc)}
started=$SECONDS
failed=()  # the steps that failed, for the summary line

echo "== clang-format"
if ! git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror; then
  failed+=(clang-format)
fi

echo "== build (asan)"
find build/asan -name "*.gcda" -delete 2>/dev/null || true  # counters of a stale build make libgcov complain
cmake --preset asan -DOSSIVANE_COVERAGE=ON >/dev/null
cmake --build --preset asan -j "$jobs"

echo "== tests"
find build/asan -name '*.gcda' -delete  # coverage of this run only
ctest_log=build/asan/ctest.log
ctest --preset asan -j "$jobs" 2>&1 | tee "$ctest_log" || failed+=(tests)
total=$(sed -nE 's/.* tests failed out of ([0-9]+).*/\1/p' "$ctest_log" | tail -1)
failures=$(sed -nE 's/.*, ([0-9]+) tests failed out of.*/\1/p' "$ctest_log" | tail -1)
scenarios=$(grep -cE 'Test +#[0-9]+: scenario\.' "$ctest_log" || true)
scenarios_failed=$(grep -E 'Test +#[0-9]+: scenario\.' "$ctest_log" | grep -vc ' Passed ' || true)

echo "== content layout"
# Every authored JSON file in the content layout; names each file that is not.
if ! find content tests -name '*.json' -print0 | sort -z | xargs -0 build/asan/ossivane-sim --format --check; then
  failed+=(content-layout)
fi

echo "== clang-tidy"
tidy_log=build/asan/clang-tidy.log
if run-clang-tidy-16 -p build/asan -j "$jobs" -quiet "^$PWD/(src|engine|apps)/.*\.cpp$" >"$tidy_log" 2>&1 &&
  ! grep -qE '(warning|error): ' "$tidy_log"; then
  echo "clean"
else
  grep -E '(warning|error): ' -A3 "$tidy_log" || tail -20 "$tidy_log"
  failed+=(clang-tidy)
fi

echo "== coverage (lines, per folder)"
tools/coverage-summary.sh build/asan "$jobs" || failed+=(coverage)

fuzz_runs=0
fuzz_targets=0
if compgen -G "tests/fuzz/*_fuzz.cpp" >/dev/null && command -v clang++ >/dev/null; then
  echo "== fuzz (output in build/fuzz/fuzz.log)"
  cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DOSSIVANE_FUZZ=ON -DOSSIVANE_DESKTOP=OFF -DOSSIVANE_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-sanitize-recover=all -O1" >/dev/null
  fuzz_log=build/fuzz/fuzz.log
  : >"$fuzz_log"
  targets=()
  for src in tests/fuzz/*_fuzz.cpp; do targets+=("$(basename "$src" .cpp)"); done
  cmake --build build/fuzz -j "$jobs" --target "${targets[@]}"
  for name in "${targets[@]}"; do
    corpus=$(mktemp -d)
    echo "-- $name" >>"$fuzz_log"
    if build/fuzz/"$name" -runs=1000 -seed=1 -max_len=65536 "$corpus" tests/fuzz/seeds >>"$fuzz_log" 2>&1; then
      fuzz_targets=$((fuzz_targets + 1))
      runs=$(sed -nE 's/^Done ([0-9]+) runs.*/\1/p' "$fuzz_log" | tail -1)
      fuzz_runs=$((fuzz_runs + ${runs:-0}))
    else
      echo "$name failed; its output ends:" && tail -30 "$fuzz_log"
      failed+=("fuzz:$name")
    fi
    rm -rf "$corpus"
  done
fi

result="passed"
[ ${#failed[@]} -gt 0 ] && result="FAILED (${failed[*]})"
echo "SUMMARY: ${total:-0} tests, $((${total:-0} - ${failures:-0})) passed, ${failures:-0} failed," \
  "of them $scenarios scenarios ($scenarios_failed failed); $fuzz_runs fuzz runs over $fuzz_targets targets;" \
  "$result in $((SECONDS - started)) s"
[ ${#failed[@]} -eq 0 ]
