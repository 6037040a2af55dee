#!/usr/bin/env bash
# Sets up, builds and starts the game; arguments go to the game (try --help).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup-debian.sh"
# Only the game: the tests and benchmarks would keep the window waiting for minutes.
BUILD_TARGET=game bash "$root/scripts/build.sh"
exec "${BUILD_DIR:-$root/build}/letrario" "$@"
