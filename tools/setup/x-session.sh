# An X display of its own, with a window manager that frames its windows, for the scripts that
# open the game's window headless (a test, a bench). Sourced after the script defines `fail`
# (say why and stop). Sourcing makes `scratch`, a folder of the script's own, and at exit
# stops what `stop_at_exit PID` named and removes that folder;
#   start_x_session WxH
# starts the X server and the window manager (their pids in `xvfb` and `wm`, both stopped at
# exit) and exports DISPLAY;
#   game_files_in_scratch
# has the game keep its store and records inside `scratch`, and play no sound.
scratch=$(mktemp -d)
x_session_pids=""
# The last named is stopped first: the game before its window manager and its X server.
stop_at_exit() {
  x_session_pids="$1 $x_session_pids"
}
x_session_cleanup() {
  local p
  for p in $x_session_pids; do kill "$p" 2>/dev/null; done
  rm -rf "$scratch"
}
trap x_session_cleanup EXIT

start_x_session() {
  local tool
  for tool in Xvfb openbox xdotool; do
    command -v "$tool" >/dev/null || fail "$tool is missing (Debian's xvfb, openbox, xdotool)"
  done
  # The server picks the display's number and writes it down.
  exec 3>"$scratch/display"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  stop_at_exit "$xvfb"
  for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
  [ -s "$scratch/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$scratch/display")"
  # Once up, the window manager runs its start-up command, which says so.
  openbox --startup "touch $scratch/wm-up" >/dev/null 2>&1 &
  wm=$!
  stop_at_exit "$wm"
  for _ in $(seq 600); do [ -e "$scratch/wm-up" ] && break; sleep 0.1; done
  [ -e "$scratch/wm-up" ] || fail "the window manager did not start"
}

game_files_in_scratch() {
  export XDG_STATE_HOME="$scratch/state" XDG_DATA_HOME="$scratch/data" SDL_AUDIODRIVER=dummy
}
