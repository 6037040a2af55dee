#!/usr/bin/env bash
# Sets up, builds and starts the game; arguments go to the game (try --help).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup-debian.sh"
bash "$root/scripts/build.sh"
exec "${BUILD_DIR:-$root/build}/letrario" "$@"
