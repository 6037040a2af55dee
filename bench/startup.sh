#!/usr/bin/env bash
# Start to first drawn frame and peak memory of the game beside a bare SDL2 program, and the CPU
# a still main screen costs. Needs a display (run it under xvfb-run) and a build in BUILD_DIR.
#   xvfb-run -a bash bench/startup.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
runs=${RUNS:-7}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

measure() {  # label command...: median wall seconds and median peak RSS over the runs
  local label=$1; shift
  python3 - "$label" "$runs" "$@" <<'PY'
import os, resource, statistics, subprocess, sys, time
label, runs, cmd = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)  # warm-up
walls, peaks = [], []
for _ in range(runs):
    start = time.monotonic()
    p = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, _, usage = os.wait4(p.pid, 0)
    walls.append(time.monotonic() - start)
    peaks.append(usage.ru_maxrss)
print(f"{label}\t{statistics.median(walls):.3f} s\t{statistics.median(peaks) / 1024:.1f} MiB")
PY
}

echo -e "program\tstart to first frame (median)\tpeak RSS (median)"
measure "bare SDL2 window" "$build/bench_floor_sdl"
measure "letrario main screen" "$build/letrario" --data-dir "$data" --exit-after-frames 1

# A still main screen for ten seconds: CPU seconds used over wall seconds.
"$build/letrario" --data-dir "$data" >/dev/null 2>&1 &
pid=$!
sleep 3
t0=$(awk '{print $14 + $15}' /proc/$pid/stat)
sleep 10
t1=$(awk '{print $14 + $15}' /proc/$pid/stat)
kill $pid; wait $pid 2>/dev/null || true
hz=$(getconf CLK_TCK)
awk -v a="$t0" -v b="$t1" -v hz="$hz" 'BEGIN { printf "still main screen\t%.2f %% of one core\n", (b - a) / hz / 10 * 100 }'
