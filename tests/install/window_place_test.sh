#!/bin/bash
# The window comes back where it was: the game started eleven times under an X server with a
# window manager that frames its windows, and left each time. From the second start on (the
# first is centred on the screen) the window's inside stands at the same place every time.
#   window_place_test.sh GAME
set -u
game=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
. "$(dirname "$0")/../../tools/setup/x-session.sh"
start_x_session 1366x768
game_files_in_scratch

# start: one run of the game; prints where its window's inside settled.
start() {
  local pid window place last="" same=0
  "$game" >"$scratch/output" 2>&1 &
  pid=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n1)
  if [ -z "$window" ]; then
    local state="ended"
    kill -0 "$pid" 2>/dev/null && state="still running"
    kill "$pid" 2>/dev/null
    fail "the game's window did not show ($state): $(tr '\n' ' ' <"$scratch/output")"
  fi
  # Settled: the same place seen ten times running (a second; a busy machine moves it late).
  for _ in $(seq 100); do
    place=$(xdotool getwindowgeometry "$window" 2>/dev/null | tr -s ' \n' ' ')
    if [ "$place" = "$last" ]; then same=$((same + 1)); else same=0; last=$place; fi
    [ "$same" -ge 10 ] && break
    sleep 0.1
  done
  kill -TERM "$pid"
  wait "$pid"
  echo "$place"
}

start >/dev/null
first=$(start)
for run in $(seq 2 10); do
  place=$(start)
  [ "$place" = "$first" ] || fail "start $run: $place, not $first"
done
echo "ten starts at $first"
