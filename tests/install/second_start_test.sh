#!/bin/bash
# Started again from a menu while it runs: under an X server with a window manager, the game's
# window is minimised, the game started a second time on the same folders; the second start
# says so and ends with status 0, and the first copy's window is shown again, in front.
#   second_start_test.sh GAME
set -u
game=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
. "$(dirname "$0")/../../tools/setup/x-session.sh"
start_x_session 1366x768
game_files_in_scratch

"$game" >"$scratch/first" 2>&1 &
first=$!
stop_at_exit "$first"
window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$first" 2>/dev/null | head -n1)
[ -n "$window" ] || fail "the game's window did not show: $(tr '\n' ' ' <"$scratch/first")"
xdotool windowminimize --sync "$window" || fail "the window could not be minimised"

timeout 30 "$game" >"$scratch/second" 2>&1
status=$?
[ "$status" -eq 0 ] || fail "the second start ended with $status: $(tr '\n' ' ' <"$scratch/second")"
grep -q "already running; its window comes to the front" "$scratch/second" ||
  fail "the second start said: $(tr '\n' ' ' <"$scratch/second")"
for _ in $(seq 100); do
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ] && break
  sleep 0.1
done
xdotool search --onlyvisible --pid "$first" 2>/dev/null | grep -qx "$window" ||
  fail "the first copy's window is still minimised"
[ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ] ||
  fail "the first copy's window is shown but not in front"
kill -0 "$first" 2>/dev/null || fail "the first copy ended"
kill -TERM "$first"
wait "$first"
echo "the second start brought the first copy's window to the front"
