#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang and libFuzzer (in build-fuzz/, apart from the gcc
# build), replays every committed input once, then runs each target for FUZZ_SECONDS (20 by
# default) from its corpus in fuzz/corpus/<target>/. New inputs the run finds stay in
# build-fuzz/found/; an input that breaks a target is kept in build-fuzz/crashes/ and fails the run.
# JOBS limits the parallel compilers (the default is one per core).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-20}
flags="-O1 -g -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all"
generator=()
if [ ! -f "$build/CMakeCache.txt" ] && command -v ninja >/dev/null; then generator=(-G Ninja); fi
CC=clang CXX=clang++ cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Debug \
  -DLETRARIO_BUILD_TESTS=OFF -DLETRARIO_BUILD_BENCH=OFF -DLETRARIO_BUILD_FUZZ=ON \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" --parallel "${JOBS:-$(nproc)}" --target fuzzers
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$build" --output-on-failure
mkdir -p "$build/crashes"
# The settings store target writes a file for every input: a folder in memory keeps it fast.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
for corpus in "$root"/fuzz/corpus/*/; do
  target=$(basename "$corpus")
  found="$build/found/$target"
  mkdir -p "$found"
  log="$build/fuzz-$target.log"
  if ! "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$build/crashes/$target-" "$found" "$corpus" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "test-fuzz: $target broke; the input is in $build/crashes/" >&2
    exit 1
  fi
  echo "test-fuzz: $target: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') inputs, no failure"
done
echo "test-fuzz: every target ran ${seconds}s without a failure"
