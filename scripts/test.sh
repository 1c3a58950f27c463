#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test: the code's formatting, the whole
# suite once more under AddressSanitizer and UndefinedBehaviorSanitizer, a short run of each
# fuzzer, and last the Release suite, ending with ctest's summary line.
set -euo pipefail
cd "$(dirname "$0")/.."
VARELON_WERROR=ON bash scripts/setup.sh

echo "== Formatting (clang-format)"
sources=$(git ls-files '*.cpp' '*.h' 2>/dev/null ||
  find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
# shellcheck disable=SC2086
if ! clang-format --dry-run -Werror $sources 2>build/clang-format.log; then
  head -n 40 build/clang-format.log
  echo "These files are not clang-formatted: clang-format -i FILE mends them."
  exit 1
fi
echo "every C++ file is clang-formatted"
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== Sanitizers (AddressSanitizer, UndefinedBehaviorSanitizer)"
started=$SECONDS
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Release -DVARELON_SANITIZE=ON -DVARELON_BENCH=OFF \
  -DVARELON_WERROR=ON >/dev/null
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
