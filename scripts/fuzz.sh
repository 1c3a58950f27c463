#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for SECONDS (default 30).
# A crash input is kept as build-fuzz/crash-*; add it to fuzz/corpus/ and as a regression test.
# Usage: bash scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DVARELON_GUI=OFF -DVARELON_BENCH=OFF -DVARELON_FUZZ=ON -DVARELON_SANITIZE=ON >/dev/null
fuzzers=$(sed -n 's/^varelon_fuzzer(\([a-z0-9_]*\) .*/\1/p' fuzz/CMakeLists.txt)
# shellcheck disable=SC2086
cmake --build build-fuzz -j"$(nproc)" --target $fuzzers
for f in $fuzzers; do
  name=${f%_fuzz}
  mkdir -p "build-fuzz/corpus/$name"
  seeds=()
  [ -d "fuzz/corpus/$name" ] && seeds=("fuzz/corpus/$name")
  log="build-fuzz/$f.log"
  if ! build-fuzz/bin/"$f" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix=build-fuzz/ "build-fuzz/corpus/$name" "${seeds[@]}" >"$log" 2>&1; then
    tail -40 "$log"
    echo "fuzz: $f failed"
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "fuzz: $f ran $runs inputs in ${seconds}s without a failure"
done
