#!/usr/bin/env bash
# Sets up, builds and runs every test (headless: no display needed).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
bash "$root/scripts/setup-debian.sh"
bash "$root/scripts/build.sh"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
cd "$root"
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
# Once more as one process, so that a test that leans on another's leftovers fails here.
whole=$(mktemp)
if ! "$build/letrario_tests" --gtest_brief=1 >"$whole" 2>&1; then
  grep -v '^letrario \[' "$whole" | tail -n 60; rm -f "$whole"; exit 1
fi
rm -f "$whole"
echo "test: all tests passed"
