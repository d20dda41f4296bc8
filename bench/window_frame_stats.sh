#!/usr/bin/env bash
# Frame times of the game in a window under Xvfb (1080x1920 unless told), with the renderer SDL picks there,
# while greedy autoplayed whole matches play by themselves (the script presses "New Deck", "Play Again"
# and the ad's close): the update (engine step) and draw (scene +
# present) of every frame, summarised for all drawn frames and for those in which a pişti badge
# or a floating "+N" label was on the table. Run twice: as a player gets it (present waits for
# vsync, so "draw" includes that wait) and with vsync off, which shows what drawing itself costs.
# Usage: bench/window_frame_stats.sh [build dir] [seed] [match seconds] [window size WxH]
# (ONLY_VSYNC_OFF=1 skips the run as played.)
set -euo pipefail
source "$(dirname "$0")/xvfb.sh"
build="${1:-build/release}"
seed="${2:-1}"
seconds="${3:-300}"
size="${4:-1080x1920}"
pisti="$build/pisti"
work="$(mktemp -d)"
trap 'kill "${xvfb:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT

start_xvfb "$work" 1200x2000x24
export PISTI_FRAME_STATS_MARKS=PistiCollector,PointCollector

whole_matches_script "$work/match.txt" "$seconds"
run() {
  local name="$1"
  shift
  echo "== $name (window $size, seed $seed, ${seconds} s of matches)"
  env "$@" PISTI_FRAME_STATS="$work/$name.txt" /usr/bin/time -f "process: %e s wall, %U s user, %S s sys, %M KB peak" \
    "$pisti" --size "$size" --autoplay greedy --seed "$seed" --data-dir "$work/data-$name" \
    --script "$work/match.txt" 2>&1 >/dev/null | grep '^process:' | tee "$work/$name.process" || true
  cat "$work/$name.txt"
  # The whole process's CPU (the game and the GL driver's threads) over the frames it drew.
  local drawn
  drawn=$(awk '/^drawn:/ {print $2; exit}' "$work/$name.txt")
  awk -v drawn="$drawn" '{ for (i = 1; i <= NF; i++) { if ($(i+2) ~ /^user/) u = $i; if ($(i+2) ~ /^sys/) s = $i }
    if (drawn > 0) printf "cpu per drawn frame, whole process: %.2f ms (%s frames)\n", (u + s) * 1000 / drawn, drawn }' \
    "$work/$name.process"
}
if [ "${ONLY_VSYNC_OFF:-}" = "" ]; then run as-played; fi
run vsync-off SDL_RENDER_VSYNC=0
