#!/usr/bin/env bash
# The game beside a desktop card game (GNOME AisleRiot's `sol`, measured only, never a part of the
# game) in the same run under one Xvfb with a black root: start to first drawn content seen from
# outside (bench/first_content.py, 5 runs each, taken in turns) at 540x960 and 1080x1920, and the
# resident memory of each once idle (the game in its lobby).
# Usage: bench/peer_figures.sh [build dir] [peer command]
set -euo pipefail
source "$(dirname "$0")/xvfb.sh"
build="${1:-build/release}"
peer="${2:-/usr/games/sol}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'kill "${pid:-0}" "${xvfb:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT
start_xvfb "$work" 1280x2000x24 -br

# Windows open centred (the game) or at the top left (the peer, with no window manager).
for size in 540x960 1080x1920; do
  w=${size%x*} h=${size#*x}
  cx=$(( (1280 - w) / 2 + w / 4 )) cy=$(( (2000 - h) / 2 + h / 2 ))
  echo "== start to first content, game at $size"
  python3 "$here/first_content.py" 5 "$cx" "$cy" $(( w / 2 )) 40 -- "$build/pisti" --size "$size" --data-dir "$work/data"
  echo "== start to first content, peer"
  python3 "$here/first_content.py" 5 0 0 400 300 -- $peer
done

rss() { awk '/VmRSS/ {print $2}' "/proc/$1/status"; }
for size in 540x960 1080x1920; do
  printf 'wait 2.5\ntap LogoutNo\nwait 30\nquit\n' > "$work/idle.txt"
  "$build/pisti" --size "$size" --seed 1 --data-dir "$work/idle" --script "$work/idle.txt" >/dev/null 2>&1 &
  pid=$!
  sleep 8
  echo "idle lobby $size: $(rss "$pid") KB resident"
  kill "$pid"; wait "$pid" 2>/dev/null || true
done
$peer >/dev/null 2>&1 &
pid=$!
sleep 8
echo "peer idle: $(rss "$pid") KB resident"
kill "$pid"; wait "$pid" 2>/dev/null || true
