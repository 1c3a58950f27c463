#!/usr/bin/env bash
# Builds everything and runs every test: the whole suite once more under AddressSanitizer and
# UndefinedBehaviorSanitizer, a short run of each fuzzer, and last the Release suite, ending
# with ctest's summary line.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== Sanitizers (AddressSanitizer, UndefinedBehaviorSanitizer)"
started=$SECONDS
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Release -DVARELON_SANITIZE=ON -DVARELON_BENCH=OFF \
  >/dev/null
cmake --build build-asan -j"$jobs" >/dev/null
# The engine sweep is left out here: it checks arithmetic, not memory, and would take ten times
# its minute under the sanitizers.
if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan -LE sweep -j"$jobs" --output-on-failure >build-asan/ctest.log 2>&1
then
  tail -n 200 build-asan/ctest.log
  echo "The sanitizer run failed."
  exit 1
fi
tail -n 3 build-asan/ctest.log
echo "sanitizer build and run: $((SECONDS - started)) s"

echo "== Fuzzing"
started=$SECONDS
bash scripts/fuzz.sh "${VARELON_FUZZ_SECONDS:-30}"

echo "fuzz build and runs: $((SECONDS - started)) s"

echo "== Tests"
ctest --test-dir build --output-on-failure -j"$jobs"
