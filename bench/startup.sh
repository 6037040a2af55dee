#!/usr/bin/env bash
# The game's start beside a bare SDL2 program that draws one line of text: time from the start
# of the process to its first frame on the screen (both say when: the game with --first-frame),
# alternating PAIRS pairs, medians and the ratio; then peak memory, and the CPU that still
# screens cost while only their clock (if any) moves.
#   bash bench/startup.sh                 offscreen (SDL's offscreen video driver)
#   xvfb-run -a bash bench/startup.sh     in a window of a virtual display
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
pairs=${PAIRS:-20}
[ -n "${DISPLAY:-}" ] || export SDL_VIDEODRIVER=offscreen
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
where=$([ "${SDL_VIDEODRIVER:-}" = offscreen ] && echo offscreen || echo "display $DISPLAY")
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# A profile past its first start (the question database installed), as a player's is.
"$build/letrario" --data-dir "$data" --exit-after-frames 2 >/dev/null 2>&1

python3 - "$pairs" "$where" "$build/bench_floor_sdl" "$build/letrario" "$data" <<'PY'
import os, statistics, subprocess, sys, time
pairs, where, floor, game, data = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5]
software = dict(os.environ, SDL_RENDER_DRIVER="software", SDL_FRAMEBUFFER_ACCELERATION="0")
programs = {
    "bare SDL2 window with a line of text": ([floor], None),
    "the same, SDL's software renderer": ([floor], software),
    "letrario main screen": ([game, "--data-dir", data, "--first-frame", "--exit-after-frames", "2"], None),
}
def first_frame(cmd, env):
    start = time.monotonic()
    p = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=env)
    seen = None
    for line in p.stdout:
        if line.startswith("first frame at "):
            seen = float(line.split()[-1]) - start
    _, _, usage = os.wait4(p.pid, 0)
    if seen is None:
        sys.exit(f"startup: {cmd[0]} reported no first frame")
    return seen, usage.ru_maxrss / 1024
times = {k: [] for k in programs}
peaks = {k: [] for k in programs}
for cmd, env in programs.values():
    first_frame(cmd, env)  # warm the file cache
for _ in range(pairs):
    for name, (cmd, env) in programs.items():
        t, m = first_frame(cmd, env)
        times[name].append(t)
        peaks[name].append(m)
print(f"start to first frame, {where}, {pairs} alternating rounds (medians):")
for name in programs:
    print(f"  {name:38s} {statistics.median(times[name]) * 1000:7.1f} ms   peak {statistics.median(peaks[name]):6.1f} MiB")
bare, soft, ours = (statistics.median(times[n]) for n in programs)
mbare, msoft, mours = (statistics.median(peaks[n]) for n in programs)
print(f"  ratio game / bare:               first frame {ours / bare:.2f}x, peak memory {mours / mbare:.2f}x")
print(f"  ratio game / bare, same renderer: first frame {ours / soft:.2f}x, peak memory {mours / msoft:.2f}x")
PY

# CPU of screens left still for a while: CPU seconds over wall seconds.
still() {  # label scene seconds [settings...]
  local label=$1 scene=$2 secs=$3
  "$build/letrario" --data-dir "$data" --scene "$scene" >/dev/null 2>&1 &
  local pid=$!
  sleep 3
  local t0 t1
  t0=$(awk '{print $14 + $15}' /proc/$pid/stat)
  sleep "$secs"
  t1=$(awk '{print $14 + $15}' /proc/$pid/stat)
  kill $pid; wait $pid 2>/dev/null || true
  awk -v a="$t0" -v b="$t1" -v hz="$(getconf CLK_TCK)" -v s="$secs" -v l="$label" \
    'BEGIN { printf "  %-38s %5.2f %% of one core\n", l, (b - a) / hz / s * 100 }'
}
settings() {  # key kind value: a value in the profile, written as the game would
  python3 - "$data/settings.db" "$@" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("INSERT OR REPLACE INTO settings(key, kind, value) VALUES(?, ?, ?)", (sys.argv[2], sys.argv[3], sys.argv[4]))
db.commit()
PY
}
echo "CPU of a still screen, $where:"
settings IDIOMA text es
still "main screen" MainScene 10
settings is_rosco_time int 1
still "timed rosco, clock counting down" RoscoGameScene 10
settings lletras text AC
still "letra, clock counting down" LetraGameScene 10
still "cocoloco, clock counting down" CocoLocoGame 10
