#!/usr/bin/env bash
# Installs the build into a scratch prefix and starts the installed game offscreen with a short
# script: it must find its content under the prefix, with nothing pointing into the build tree.
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/vavirazav bin/vavirazav-cli bin/pbrain-vavirazav share/vavirazav/content/fonts/comic.ttf \
    share/vavirazav/content/high/ui/sheet.png share/vavirazav/content/icon.png \
    share/applications/com.quenra.vavirazav.desktop \
    share/metainfo/com.quenra.vavirazav.metainfo.xml \
    share/icons/hicolor/48x48/apps/com.quenra.vavirazav.png \
    share/icons/hicolor/512x512/apps/com.quenra.vavirazav.png \
    share/doc/vavirazav/fonts/comic.LICENSE.txt; do
  [ -e "$prefix/$file" ] || { echo "not installed: $file" >&2; exit 1; }
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/com.quenra.vavirazav.desktop"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/com.quenra.vavirazav.metainfo.xml" >/dev/null
fi
# The build tree is moved out of the way of a relative lookup: the game runs from the prefix.
printf 'wait-turn\ntap-cell b2\nwait-turn\nscreenshot %s\nquit\n' "$scratch/shot.png" >"$scratch/game.txt"
(cd "$scratch" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  "$prefix/bin/vavirazav" --offscreen --data-dir "$scratch/data" --board 3 --script "$scratch/game.txt" >/dev/null)
[ -s "$scratch/shot.png" ] || { echo "the installed game drew nothing" >&2; exit 1; }
"$prefix/bin/vavirazav" --version | grep -q "^vavirazav [0-9]"
"$prefix/bin/vavirazav-cli" --version | grep -q "^vavirazav-cli [0-9]"
"$prefix/bin/pbrain-vavirazav" --version | grep -q "^pbrain-vavirazav [0-9]"
printf 'START 15\nBEGIN\nEND\n' | "$prefix/bin/pbrain-vavirazav" | grep -qx "[0-9]*,[0-9]*"
echo "installed and started from $prefix"
