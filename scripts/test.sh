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
echo "test: all tests passed"
