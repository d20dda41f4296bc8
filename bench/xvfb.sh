# Sourced by the window benches: starts an Xvfb of its own and points the game at it.
# start_xvfb DIR SCREEN [Xvfb options...] sets $xvfb (its pid) and exports DISPLAY, with the sound
# going nowhere. Xvfb picks a free display and writes its number on fd 3, into DIR/display.
start_xvfb() {
  local dir="$1" screen="$2"
  shift 2
  Xvfb -displayfd 3 "$@" -screen 0 "$screen" 3>"$dir/display" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do [ -s "$dir/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(cat "$dir/display")" SDL_AUDIODRIVER=dummy
}
