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

# whole_matches_script FILE SECONDS writes a script that opens the table from a first launch and then,
# every 2 s for SECONDS, presses what a person presses to play on through whole matches: the deck
# end's "New Deck", the result's "Play Again" and the ad's close (a tap on a name that is not shown
# is logged and skipped). The automatic player throws the cards.
whole_matches_script() {
  local file="$1" seconds="$2"
  {
    printf 'wait 2.5\ntap LogoutNo\nwait 1\ntap PlayButton\n'
    for _ in $(seq $((seconds / 2))); do printf 'wait 2\ntap NewDeckButton\ntap PlayAgainButton\ntap AdCloseButton\n'; done
    printf 'quit\n'
  } >"$file"
}

# matches_played DATA prints how many matches the store in DATA has recorded (0 before the first).
matches_played() { sqlite3 "$1/preferences.db" 'select count(*) from matches' 2>/dev/null || echo 0; }
