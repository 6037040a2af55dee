#!/usr/bin/env bash
# Builds the programs and the tests once more with AddressSanitizer and UndefinedBehaviorSanitizer
# (in build-asan/, benchmarks left out) and runs the whole suite there. Any finding stops the
# program that made it, so the test that ran it fails; leaks inside system libraries the game
# loads at run time are listed, with the reason, in scripts/sanitizer-leaks.supp. JOBS limits
# the parallel compilers and tests (the default is one per core).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ASAN_BUILD_DIR:-$root/build-asan}
flags="-O1 -g -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all"
generator=()
if [ ! -f "$build/CMakeCache.txt" ] && command -v ninja >/dev/null; then generator=(-G Ninja); fi
cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Debug -DLETRARIO_BUILD_BENCH=OFF \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
# The build runs some of its own programs (the question archives, the sounds, the icons, the
# manual pages), so the settings below are in force for those too.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/sanitizer-leaks.supp:print_suppressions=0"
cmake --build "$build" --parallel "${JOBS:-$(nproc)}"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# On a machine without a graphics card SDL's offscreen video loads Mesa's software GL, which keeps
# allocations to the end and is unloaded before the leak check: its leaks then show no library
# name a suppression could match. With no GL library to load, the game falls back to SDL's
# software renderer, which draws the same frames through the same code of ours.
export SDL_VIDEO_EGL_DRIVER=no-egl-in-this-run.so SDL_VIDEO_GL_DRIVER=no-gl-in-this-run.so
cd "$root"
ctest --test-dir "$build" --output-on-failure --parallel "${JOBS:-$(nproc)}" --timeout 600
# Once more as one process, as scripts/test.sh does: memory one test frees and another still
# reads shows only there.
whole=$(mktemp)
if ! "$build/letrario_tests" --gtest_brief=1 >"$whole" 2>&1; then
  grep -v '^letrario \[' "$whole" | tail -n 80; rm -f "$whole"; exit 1
fi
rm -f "$whole"
echo "test-sanitizers: all tests passed with AddressSanitizer and UndefinedBehaviorSanitizer"
