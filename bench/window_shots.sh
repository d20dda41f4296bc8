#!/usr/bin/env bash
# Pictures of the game's real window under Xvfb at moments when nothing moves (the lobby, the
# settings popup, the table waiting for the player's first throw), taken from outside with
# ImageMagick's `import`, to compare two builds pixel by pixel:
#   bench/window_shots.sh build-a 540x960 /tmp/a; bench/window_shots.sh build-b 540x960 /tmp/b
#   for f in /tmp/a/*.png; do compare -metric AE "$f" "/tmp/b/${f##*/}" null: ; echo " ${f##*/}"; done
# Usage: bench/window_shots.sh [build dir] [window size WxH] [output folder]
set -euo pipefail
source "$(dirname "$0")/xvfb.sh"
build="${1:-build/release}"
size="${2:-540x960}"
out="${3:-window-shots}"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'kill "${pid:-0}" "${xvfb:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT

start_xvfb "$work" 1200x2000x24

# Each still moment lasts four seconds; the picture is taken in its middle.
printf 'wait 2.5\ntap LogoutNo\nwait 4\ntap SettingsButton\nwait 4\ntap SettingsCloseButton\nwait 2\ntap PlayButton\nwait 8\nquit\n' \
  >"$work/still.txt"
"$build/pisti" --size "$size" --seed 5 --data-dir "$work/data" --script "$work/still.txt" >/dev/null 2>&1 &
pid=$!
shoot() {
  sleep "$1"
  local window
  window=$(xdotool search --pid "$pid" 2>/dev/null | tail -1)
  import -window "$window" "$out/$2.png"
}
# Started at about 0 s: the lobby settles at 3.5 s, the settings popup at 7.5 s, the table at 15 s.
shoot 5 lobby
shoot 4 settings
shoot 8 table
wait "$pid" 2>/dev/null || true
ls "$out"
