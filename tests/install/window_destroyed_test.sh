#!/bin/bash
# The window destroyed by another program (as `xdotool windowclose` does) mid-match: the game
# leaves as a close leaves it, with status 0, no X error, and the match kept to be resumed.
#   window_destroyed_test.sh GAME
set -u
game=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
. "$(dirname "$0")/../../tools/setup/x-session.sh"
start_x_session 1366x768
game_files_in_scratch

"$game" --board 4 --two-players >"$scratch/output" 2>&1 &
pid=$!
stop_at_exit "$pid"
window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n1)
[ -n "$window" ] || fail "the game's window did not show: $(tr '\n' ' ' <"$scratch/output")"
sleep 1
xdotool windowclose "$window"
for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "the game did not end within 30 s of losing its window"
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "the game ended with $status: $(tr '\n' ' ' <"$scratch/output")"
[ -s "$scratch/output" ] && fail "the game said: $(tr '\n' ' ' <"$scratch/output")"
folder="$scratch/data/vavirazav"
grep -qx "playing=1" "$folder/VavIraZav.stats" || fail "the match is not kept in the store"
[ -s "$folder/VavIraZav.resume" ] || fail "the match was not saved"
echo "the game left its destroyed window as a close does, the match kept"
