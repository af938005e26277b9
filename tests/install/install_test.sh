#!/usr/bin/env bash
# Installs a build into a scratch prefix and starts the installed game as a player would: by name
# through PATH from an unrelated folder, through a symlink, and from its desktop entry. It must
# find its content under the prefix, with nothing pointing into the build tree.
#   install_test.sh BUILD_DIR
#       the build as it stands, installed into a scratch prefix
#   install_test.sh --games-layout SOURCE_DIR SCRATCH_BUILD [CMAKE_ARGUMENT...]
#       a game-only build (no tests), configured in SCRATCH_BUILD with Debian's games layout
#       (programs in games/, data in share/games/) for a prefix whose path holds spaces
set -euo pipefail

scratch=$(mktemp -d)
# A game left running by a failed check goes with the scratch folder.
trap '[ -z "${launched:-}" ] || kill -KILL "$launched" 2>/dev/null; rm -rf "$scratch"' EXIT
elsewhere="$scratch/an unrelated folder"
mkdir -p "$elsewhere"

fail() {
  echo "install test: $*" >&2
  exit 1
}

# check_files PREFIX BINDIR DATADIR: everything is where it belongs, and only that.
check_files() {
  local prefix=$1 bin=$2 data=$3 file
  for file in "$bin/vavirazav" "$bin/vavirazav-cli" "$bin/pbrain-vavirazav" \
      "$data/vavirazav/content/fonts/comic.ttf" "$data/vavirazav/content/high/ui/sheet.png" \
      "$data/vavirazav/content/audio/select.mp3" "$data/vavirazav/content/globals/english.xml" \
      "$data/vavirazav/content/icon.png" \
      share/applications/com.quenra.vavirazav.desktop \
      share/metainfo/com.quenra.vavirazav.metainfo.xml \
      share/icons/hicolor/48x48/apps/com.quenra.vavirazav.png \
      share/icons/hicolor/512x512/apps/com.quenra.vavirazav.png \
      share/doc/vavirazav/fonts/comic.LICENSE.txt; do
    [ -e "$prefix/$file" ] || fail "not installed: $file"
  done
  if command -v help2man >/dev/null; then
    for file in man6/vavirazav.6 man6/vavirazav-cli.6 man1/pbrain-vavirazav.1; do
      grep -q '^\.TH ' "$prefix/share/man/$file" 2>/dev/null || fail "no man page $file"
    done
  fi
  local stray
  stray=$(cd "$prefix/$data/vavirazav/content" &&
    find . -name CMakeFiles -o -name '*.cmake' -o -name Makefile -o -name '*.ninja')
  [ -z "$stray" ] || fail "build files installed with the content: $stray"
  ls "$prefix/$data/vavirazav/content" | sort | tr '\n' ' ' |
    grep -qx 'audio fonts globals high icon.png low ' ||
    fail "the content folder holds more than the content: $(ls "$prefix/$data/vavirazav/content")"
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix/share/applications/com.quenra.vavirazav.desktop"
  fi
  if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net --pedantic \
      "$prefix/share/metainfo/com.quenra.vavirazav.metainfo.xml" >/dev/null
  fi
}

# play_offscreen PROGRAM NAME: a short scripted game started as PROGRAM from the unrelated
# folder; it must draw its board.
play_offscreen() {
  local program=$1 name=$2
  printf 'wait-turn\ntap-cell b2\nwait-turn\nscreenshot %s\nquit\n' "$scratch/$name.png" \
    >"$scratch/$name.txt"
  (cd "$elsewhere" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$program" --offscreen \
    --data-dir "$scratch/data-$name" --board 3 --script "$scratch/$name.txt" >/dev/null) ||
    fail "the game started $name did not play"
  [ -s "$scratch/$name.png" ] || fail "the game started $name drew nothing"
}

# launch_from_menu PREFIX BINDIR: the desktop entry started as a desktop does (gio launch), with
# only the installed programs on PATH, then asked to leave. A game that found its content keeps
# its store on leaving; one that did not has stopped at start-up without it.
launched=""
launch_from_menu() {
  local prefix=$1 bin=$2 home="$scratch/home" program proc waited
  program="$prefix/$bin/vavirazav"
  mkdir -p "$home"
  command -v gio >/dev/null || fail "gio is missing (Debian's libglib2.0-bin)"
  (cd "$elsewhere" && env -i HOME="$home" PATH="$prefix/$bin:/usr/bin:/bin" \
    XDG_DATA_HOME="$home/data" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    gio launch "$prefix/share/applications/com.quenra.vavirazav.desktop" >/dev/null)
  for waited in $(seq 100); do
    for proc in /proc/[0-9]*; do
      if [ "$(readlink "$proc/exe" 2>/dev/null)" = "$program" ]; then launched=${proc#/proc/}; fi
    done
    [ -z "$launched" ] || break
    sleep 0.1
  done
  [ -n "$launched" ] || fail "the game started from its desktop entry is not running"
  kill -TERM "$launched" 2>/dev/null || true
  for waited in $(seq 300); do
    kill -0 "$launched" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$launched" 2>/dev/null && fail "the game started from its desktop entry did not leave"
  launched=""
  [ -s "$home/data/vavirazav/VavIraZav.stats" ] ||
    fail "the game started from its desktop entry stopped before it came up"
}

# check_programs PREFIX BINDIR
check_programs() {
  local prefix=$1 bin=$2
  play_offscreen "$prefix/$bin/vavirazav" "by-path"
  mkdir -p "$scratch/links"
  ln -s "$prefix/$bin/vavirazav" "$scratch/links/vavirazav"
  play_offscreen "$scratch/links/vavirazav" "through-a-symlink"
  # By name, as a shell finds it.
  printf 'wait-turn\nquit\n' >"$scratch/by-name.txt"
  (cd "$elsewhere" && PATH="$prefix/$bin:$PATH" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    vavirazav --offscreen --data-dir "$scratch/data-by-name" --board 3 --script "$scratch/by-name.txt" \
    >/dev/null) || fail "the game started by name through PATH did not play"
  launch_from_menu "$prefix" "$bin"
  "$prefix/$bin/vavirazav" --version | grep -q "^vavirazav [0-9]"
  "$prefix/$bin/vavirazav-cli" --version | grep -q "^vavirazav-cli [0-9]"
  "$prefix/$bin/pbrain-vavirazav" --version | grep -q "^pbrain-vavirazav [0-9]"
  printf 'START 15\nBEGIN\nEND\n' | "$prefix/$bin/pbrain-vavirazav" | grep -qx "[0-9]*,[0-9]*"
}

if [ "${1:-}" = "--games-layout" ]; then
  source_dir=$2 build=$3
  shift 3
  prefix="$scratch/a prefix/usr"
  cmake -S "$source_dir" -B "$build" -DBUILD_TESTING=OFF -DVAV_BENCHES=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_BINDIR=games \
    -DCMAKE_INSTALL_DATADIR=share/games "$@" >"$scratch/configure.log" 2>&1 ||
    { cat "$scratch/configure.log" >&2; fail "the game-only build does not configure"; }
  cmake --build "$build" >"$scratch/build.log" 2>&1 ||
    { tail -50 "$scratch/build.log" >&2; fail "the game-only build does not build"; }
  cmake --install "$build" >/dev/null
  check_files "$prefix" games share/games
  check_programs "$prefix" games
  # A program copied away from its tree still finds the content where it was installed.
  mkdir -p "$scratch/copied"
  cp "$prefix/games/vavirazav" "$scratch/copied/"
  play_offscreen "$scratch/copied/vavirazav" "copied-elsewhere"
  echo "the game-only build in Debian's games layout installed and started from $prefix"
else
  build=$1
  prefix="$scratch/prefix"
  cmake --install "$build" --prefix "$prefix" >/dev/null
  check_files "$prefix" bin share
  check_programs "$prefix" bin
  echo "installed and started from $prefix"
fi
