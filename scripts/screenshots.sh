#!/usr/bin/env bash
# Renders the software-centre screenshots from the game's real screens, offscreen, into
# packaging/screenshots/ (publish them under the game's web page, as the metainfo says).
#   bash scripts/screenshots.sh [LANGUAGE]     LANGUAGE: es (default), fr, en, ...
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
game=$build/letrario
[ -x "$game" ] || { echo "screenshots: build the game first (bash scripts/build.sh)" >&2; exit 1; }
lang=${1:-es}
out=$root/packaging/screenshots
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
shots=(main:MainScene themes:RoscoSelectTema rosco:RoscoGameScene duelo:DueloSelectTema)
for shot in "${shots[@]}"; do
  name=${shot%%:*} scene=${shot#*:}
  LANG=$lang LC_ALL= LANGUAGE= SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$game" --data-dir "$data" --scene "$scene" --window 450x800 --exit-after-frames 90 \
    --screenshot "$out/$name.png" >/dev/null 2>&1
  # The game writes its pictures unpacked; squeeze them when ImageMagick is at hand.
  if command -v convert >/dev/null; then convert "$out/$name.png" -strip -define png:compression-level=9 "$out/$name.png"; fi
  echo "screenshots: $out/$name.png ($scene)"
done
