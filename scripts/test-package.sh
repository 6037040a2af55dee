#!/usr/bin/env bash
# Builds the Debian package, installs it on this machine, checks that the installed game finds
# its data and draws its first frame offscreen, then removes it again. Needs root or sudo.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
if dpkg-query -W -f='${Status}' letrario 2>/dev/null | grep -q "install ok installed"; then
  echo "test-package: a letrario package is already installed here; leaving it alone" >&2
  exit 1
fi
bash "$root/scripts/package.sh"
deb=$(ls -t "$build"/letrario_*.deb | head -n1)
dpkg-deb --info "$deb" | grep -E "Depends|Version" | sed 's/^/test-package: /'
work=$(mktemp -d)
remove() { "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq letrario >/dev/null || true; rm -rf "$work"; }
trap remove EXIT
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" >/dev/null
# Everything below runs the installed copy, from a folder that is not the repository.
cd "$work"
game=/usr/bin/letrario
for f in /usr/share/applications/org.letrario.game.desktop /usr/share/metainfo/org.letrario.game.metainfo.xml \
         /usr/share/icons/hicolor/scalable/apps/org.letrario.game.svg /usr/share/icons/hicolor/256x256/apps/org.letrario.game.png \
         /usr/share/man/man6/letrario.6.gz /usr/share/man/man1/letrario-content.1.gz /usr/share/letrario/assets/ES.zip; do
  [ -e "$f" ] || { echo "test-package: the package lacks $f" >&2; exit 1; }
done
"$game" --version
"$game" --check-data
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" --data-dir "$work/data" --window 360x640 \
  --exit-after-frames 5 --screenshot "$work/first-frame.png" >/dev/null 2>&1
[ -s "$work/first-frame.png" ] || { echo "test-package: the installed game drew no frame" >&2; exit 1; }
[ -s "$work/data/settings.db" ] || { echo "test-package: the installed game kept no settings" >&2; exit 1; }
if command -v man >/dev/null; then
  MANWIDTH=80 man -l /usr/share/man/man6/letrario.6.gz 2>/dev/null | grep -q -- "--data-dir" ||
    { echo "test-package: man letrario shows no options" >&2; exit 1; }
fi
echo "test-package: the installed game passed its data check and drew its first frame"
