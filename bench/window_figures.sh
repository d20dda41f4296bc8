#!/usr/bin/env bash
# Whole-process figures of the game in a window under Xvfb: time from start to the first drawn
# splash frame (start, draw one frame, quit), CPU over 10 s of an idle screen (the lobby, or the
# table waiting for the player's first throw), and the peak memory of greedy autoplayed whole
# matches (the script presses "New Deck", "Play Again" and the ad's close), per match and overall,
# split into Mesa's libLLVM (file-backed, it comes with llvmpipe), the game's own heap and
# anonymous memory, shared memory (the X server's image of the window) and other mapped files.
# Usage: bench/window_figures.sh [build dir] [idle screen: lobby|game] [window size WxH] [match seconds]
set -euo pipefail
source "$(dirname "$0")/xvfb.sh"
build="${1:-build/release}"
what="${2:-lobby}"
size="${3:-540x960}"
match_seconds="${4:-480}"
pisti="$build/pisti"
data="$(mktemp -d)"
trap 'kill "${pid:-0}" "${xvfb:-0}" 2>/dev/null || true; rm -rf "$data"' EXIT

start_xvfb "$data" 1280x2000x24
echo "window $size on display $DISPLAY"

echo "== start to first frame (5 runs: whole process, start + first frame + quit)"
printf 'wait 0.001\nquit\n' > "$data/first.txt"
"$pisti" --size "$size" --data-dir "$data/warm" --script "$data/first.txt" >/dev/null 2>&1 || true
for i in 1 2 3 4 5; do
  /usr/bin/time -f "%e s wall, %M KB peak" "$pisti" --size "$size" --data-dir "$data/run$i" \
    --script "$data/first.txt" 2>&1 >/dev/null | tail -1
done

echo "== idle CPU over 10 s ($what)"
if [ "$what" = game ]; then
  # The first hands are down and the table waits for the player's throw.
  printf 'wait 2.5\ntap LogoutNo\nwait 1\ntap PlayButton\nwait 3\n' > "$data/idle.txt"
  settle=8
else
  printf 'wait 2.5\ntap LogoutNo\nwait 2\n' > "$data/idle.txt"
  settle=5
fi
"$pisti" --size "$size" --seed 1 --data-dir "$data/idle" --script "$data/idle.txt" >/dev/null 2>&1 &
pid=$!
sleep "$settle"
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
t0=$(ticks)
sleep 10
t1=$(ticks)
hz=$(getconf CLK_TCK)
echo "cpu: $(( (t1 - t0) * 1000 / hz )) ms over 10000 ms"
kill "$pid"
wait "$pid" 2>/dev/null || true

echo "== peak memory of greedy autoplayed whole matches over $match_seconds s (smaps sampled every 0.5 s)"
whole_matches_script "$data/match.txt" "$match_seconds"
"$pisti" --size "$size" --seed 1 --autoplay greedy --data-dir "$data/match" --script "$data/match.txt" \
  >/dev/null 2>&1 &
pid=$!
# One line a sample: total, libLLVM, heap, anonymous, shared memory, other files (KB of RSS), then
# the matches finished so far.
sample() {
  awk '/^[0-9a-f]+-[0-9a-f]+ / { name = NF >= 6 ? $6 : "" ; next }
       /^Rss:/ { if (name ~ /libLLVM/) llvm += $2; else if (name == "[heap]") heap += $2;
                 else if (name == "" || name ~ /^\[(stack|anon)/) anon += $2;
                 else if (name ~ /^\/(SYSV|memfd:|dev\/shm)/) shm += $2; else files += $2; total += $2 }
       END { if (total) print total + 0, llvm + 0, heap + 0, anon + 0, shm + 0, files + 0, played }' \
    played="$(matches_played "$data/match")" "/proc/$pid/smaps" 2>/dev/null
}
: > "$data/samples"
hwm=""
while kill -0 "$pid" 2>/dev/null; do
  sample >> "$data/samples" || true
  hwm=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo "$hwm")
  sleep 0.5
done
echo "VmHWM: ${hwm} KB"
# A sample taken while match k is being played (k matches finished before it) counts for match k + 1,
# its end included: the result popup shows before the store records the match.
awk '{ m = $7 + 1; if ($1 > peak[m]) peak[m] = $1; if (m > last) last = m }
     END { for (m = 1; m <= last; m++) printf "match %d peak: %d KB%s\n", m, peak[m], m == last ? " (still playing at the end)" : "" }' \
  "$data/samples"
sort -n "$data/samples" | tail -1 | awk '{
  printf "largest sample: %d KB = libLLVM %d + heap %d + anonymous %d + shared %d + other files %d\n", $1, $2, $3, $4, $5, $6
  printf "the game'"'"'s own (heap + anonymous): %d KB; all but libLLVM: %d KB\n", $3 + $4, $1 - $2 }'
