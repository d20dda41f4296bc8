#!/usr/bin/env bash
# The game's CPU per drawn frame beside the floor's, in one run under one Xvfb: greedy autoplayed
# whole matches in the window with vsync off (as bench/window_frame_stats.sh measures them), then
# bench/floor/floor.cpp (a bare SDL2 program on the same renderer that changes SHARE of the window
# a frame, each changed pixel filled once) at the same size, and the ratio of the two.
# SHARE is the share of the window the game's frames change on average (its changed boxes);
# 0.113 was counted over 60 s of matches at 1080x1920.
# Usage: bench/floor_figures.sh [build dir] [window size WxH] [match seconds] [share]
set -euo pipefail
source "$(dirname "$0")/xvfb.sh"
build="${1:-build/release}"
size="${2:-1080x1920}"
seconds="${3:-60}"
share="${4:-0.113}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'kill "${xvfb:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT

c++ -std=c++20 -O2 "$here/floor/floor.cpp" -o "$work/floor" $(sdl2-config --cflags --libs)
start_xvfb "$work" 1280x2000x24

whole_matches_script "$work/match.txt" "$seconds"
SDL_RENDER_VSYNC=0 PISTI_FRAME_STATS="$work/game.txt" /usr/bin/time -f "%U %S" -o "$work/game.time" \
  "$build/pisti" --size "$size" --autoplay greedy --seed 1 --data-dir "$work/data" --script "$work/match.txt" \
  >/dev/null 2>&1 || true
drawn=$(awk '/^drawn:/ {print $2; exit}' "$work/game.txt")
game=$(awk -v drawn="$drawn" '{ printf "%.2f", ($1 + $2) * 1000 / drawn }' "$work/game.time")
echo "game $size: cpu per drawn frame $game ms ($drawn frames, whole process)"
# As many frames as the game drew. The game's figure is its whole process over its drawn frames
# (start-up and the frames it did not draw included, as bench/window_frame_stats.sh counts it); the
# floor's counts its frames alone, so the ratio leans a little against the game.
floor_line=$("$work/floor" "$size" "$share" "$drawn")
echo "$floor_line"
awk -v game="$game" -v line="$floor_line" 'BEGIN { split(line, w, "cpu per frame "); split(w[2], v, " ");
  printf "ratio game / floor: %.2f\n", game / v[1] }'
