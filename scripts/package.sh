#!/usr/bin/env bash
# Builds the game and its Debian package (build/letrario_VERSION_ARCH.deb).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
bash "$root/scripts/setup-debian.sh"
bash "$root/scripts/build.sh"
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls -t "$build"/letrario_*.deb | head -n1)
echo "package: $deb"
