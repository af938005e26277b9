# An X display of its own, with a window manager that frames its windows, for the scripts that
# open the game's window headless (a test, a bench). Sourced; the script defines `scratch` (a
# folder of its own) and `fail` (say why and stop) before it calls
#   start_x_session WxH
# which sets `xvfb` and `wm` (the pids to stop at the end) and exports DISPLAY.
start_x_session() {
  local tool
  for tool in Xvfb openbox xdotool; do
    command -v "$tool" >/dev/null || fail "$tool is missing (Debian's xvfb, openbox, xdotool)"
  done
  # The server picks the display's number and writes it down.
  exec 3>"$scratch/display"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
  [ -s "$scratch/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$scratch/display")"
  # Once up, the window manager runs its start-up command, which says so.
  openbox --startup "touch $scratch/wm-up" >/dev/null 2>&1 &
  wm=$!
  for _ in $(seq 600); do [ -e "$scratch/wm-up" ] && break; sleep 0.1; done
  [ -e "$scratch/wm-up" ] || fail "the window manager did not start"
}
