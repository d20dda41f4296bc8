#!/usr/bin/env bash
# Whole-process figures of the game in a window under Xvfb: time from start to the first drawn
# splash frame (start, draw one frame, quit), CPU over 10 s of an idle lobby, and peak memory.
# Usage: bench/window_figures.sh [build dir] [screen: lobby|game]
set -euo pipefail
build="${1:-build/release}"
what="${2:-lobby}"
pisti="$build/pisti"
data="$(mktemp -d)"
trap 'rm -rf "$data"; kill "${xvfb:-0}" 2>/dev/null || true' EXIT

Xvfb :97 -screen 0 1280x2000x24 >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY=:97 SDL_AUDIODRIVER=dummy

echo "== start to first frame (5 runs: whole process, start + first frame + quit)"
printf 'wait 0.001\nquit\n' > "$data/first.txt"
"$pisti" --data-dir "$data/warm" --script "$data/first.txt" >/dev/null 2>&1 || true
for i in 1 2 3 4 5; do
  /usr/bin/time -f "%e s wall, %M KB peak" "$pisti" --data-dir "$data/run$i" --script "$data/first.txt" 2>&1 >/dev/null |
    tail -1
done

echo "== idle CPU over 10 s ($what)"
if [ "$what" = game ]; then
  printf 'wait 2.5\ntap PlayButton\nwait 3\n' > "$data/idle.txt"
  settle=6
else
  printf 'wait 2.5\ntap LogoutNo\nwait 2\n' > "$data/idle.txt"
  settle=5
fi
"$pisti" --data-dir "$data/idle" --script "$data/idle.txt" >/dev/null 2>&1 &
pid=$!
sleep "$settle"
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
t0=$(ticks)
sleep 10
t1=$(ticks)
hz=$(getconf CLK_TCK)
echo "cpu: $(( (t1 - t0) * 1000 / hz )) ms over 10000 ms"
echo "peak memory: $(grep VmHWM "/proc/$pid/status")"
kill "$pid"
