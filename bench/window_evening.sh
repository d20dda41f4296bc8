#!/usr/bin/env bash
# A long evening in a window under Xvfb: a greedy autoplayed player plays match after match while
# the script presses the popups (new deck, play again, the ad's close), and the whole process's
# resident memory is sampled every 15 s. Prints the matches played, the resident memory after the
# first match and at the end, the largest sample, VmHWM, and the growth per match after the first.
# Usage: bench/window_evening.sh [build dir] [minutes] [window size WxH]
set -euo pipefail
source "$(dirname "$0")/xvfb.sh"
build="${1:-build/release}"
minutes="${2:-25}"
size="${3:-1080x1920}"
pisti="$build/pisti"
work="$(mktemp -d)"
trap 'kill "${pid:-0}" "${xvfb:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT

start_xvfb "$work" 1200x2000x24
seconds=$((minutes * 60))
whole_matches_script "$work/evening.txt" "$seconds"
"$pisti" --size "$size" --autoplay greedy --seed 3 --data-dir "$work/data" --script "$work/evening.txt" >/dev/null 2>&1 &
pid=$!
# One line a sample: seconds, matches finished, resident KB, VmHWM KB.
: >"$work/samples"
elapsed=0
while kill -0 "$pid" 2>/dev/null; do
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
  hwm=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
  [ -n "$rss" ] && echo "$elapsed $(matches_played "$work/data") $rss $hwm" >>"$work/samples"
  sleep 15
  elapsed=$((elapsed + 15))
done
echo "window $size, $minutes minutes"
awk '{ if ($2 >= 1 && first == "") { first = $3; firstMatch = $2 } if ($3 > most) most = $3; last = $3; lastMatch = $2; hwm = $4 }
     END { printf "matches played: %d\n", lastMatch
           printf "resident after the first match: %d KB, at the end: %d KB, largest sample: %d KB, VmHWM: %d KB\n", first, last, most, hwm
           if (lastMatch > firstMatch) printf "growth after the first match: %.0f KB a match\n", (last - first) / (lastMatch - firstMatch) }' \
  "$work/samples"
