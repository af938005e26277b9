#!/bin/bash
# What the game costs while nobody touches it: each case starts the game in a window under its
# own X server (Xvfb) with a window manager (openbox), lets it settle, then reads the process's
# CPU time (user and system, /proc/PID/stat) over a fixed idle time, as a share of one core, the
# X server's share over the same time, and the proportional memory (PSS, /proc/PID/smaps_rollup)
# at the end.
#   bench/idle/run-idle-bench.sh [GAME [SECONDS]]
# GAME is build/release/src/main/vavirazav unless given; SECONDS 30.
set -u
game=${1:-build/release/src/main/vavirazav}
seconds=${2:-30}
settle=8
think_seconds=1.5
fail() { echo "idle bench: $*" >&2; exit 1; }
[ -x "$game" ] || fail "no game at $game"
. "$(dirname "$0")/../../tools/setup/x-session.sh"
start_x_session 1920x1200

ticks=$(getconf CLK_TCK)
cpu_ticks() { # pid or pid/task/tid: user + system clock ticks so far
  awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"
}
pss_mb() { # pid
  awk '/^Pss:/ { printf "%.0f", $2 / 1024 }' "/proc/$1/smaps_rollup"
}

# drawing_ticks PID: the clock ticks of every thread of the game but its search workers (threads
# named as the program, other than the main thread): the main thread, the renderer's and the
# sound's.
drawing_ticks() {
  local total=0 task name
  for task in /proc/"$1"/task/*; do
    name=$(cat "$task/comm" 2>/dev/null) || continue
    [ "$name" = "$(cat /proc/"$1"/comm)" ] && [ "${task##*/}" != "$1" ] && continue
    total=$((total + $(cpu_ticks "$1/task/${task##*/}")))
  done
  echo "$total"
}

# measure NAME [--think] ARGS...: one start with a data folder of its own whose questions are
# settled. With --think, the board's middle is clicked once settled, and the threads that draw
# (all but the search's) are measured over the computer's turn that follows: its thinking cloud,
# then its move.
measure() {
  local name=$1; shift
  local think=0
  if [ "$1" = --think ]; then think=1; shift; fi
  local data="$scratch/data-$name"
  mkdir -p "$data"
  printf 'askedExternal=1\n' >"$data/VavIraZav.stats"
  SDL_AUDIODRIVER=dummy "$game" --data-dir "$data" "$@" >"$scratch/output" 2>&1 &
  pid=$!
  stop_at_exit "$pid"
  local window
  window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n1)
  [ -n "$window" ] || fail "$name: the window did not show: $(tr '\n' ' ' <"$scratch/output")"
  sleep "$settle"
  if [ "$think" = 1 ]; then
    # The middle of a 540x960 window is a cell of the Gomoku board.
    xdotool mousemove --window "$window" 270 470 click 1
    sleep 0.3
    local main_before main_after
    main_before=$(drawing_ticks "$pid")
    sleep "$think_seconds"
    main_after=$(drawing_ticks "$pid")
    awk -v n="$name" -v a="$((main_after - main_before))" -v t="$ticks" -v s="$think_seconds" \
      'BEGIN { printf "%-34s CPU %5.1f %% of a core, the search not counted\n", n, 100 * a / t / s }'
    kill -TERM "$pid"
    wait "$pid" 2>/dev/null
    pid=""
    return
  fi
  local before server_before after server_after
  before=$(cpu_ticks "$pid")
  server_before=$(cpu_ticks "$xvfb")
  sleep "$seconds"
  after=$(cpu_ticks "$pid")
  server_after=$(cpu_ticks "$xvfb")
  awk -v n="$name" -v a="$((after - before))" -v x="$((server_after - server_before))" \
      -v t="$ticks" -v s="$seconds" -v m="$(pss_mb "$pid")" 'BEGIN {
    printf "%-34s CPU %5.1f %% of a core (X server %4.1f %%), PSS %4d MB\n",
      n, 100 * a / t / s, 100 * x / t / s, m }'
  kill -TERM "$pid"
  wait "$pid" 2>/dev/null
  pid=""
}

echo "idle for $seconds s after $settle s of settling, $(nproc) cores:"
measure "title with its demo, 540x960" --size 540x960
measure "Gomoku match waiting, 540x960" --size 540x960 --board 15 --opponent 12
measure "Gomoku match waiting, 720x1280" --size 720x1280 --board 15 --opponent 12
measure "the computer's turn, 540x960" --think --size 540x960 --board 15 --opponent 12
