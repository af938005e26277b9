#!/usr/bin/env bash
# Builds the web edition into build/web/: a folder any static host serves as it is. The content
# is the desktop build's (drawn and synthesised there), the libraries come from
# tools/web/build-libs.sh (built once, then kept), the game is compiled with Debian's emscripten.
#   tools/web/build.sh          prints the folder when done; the build speaks only when it fails
#   tools/web/build.sh --bench  also the engine bench's page (build/web-obj/bench-page)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$root"
tools/setup/ensure-packages.sh play web
export CCACHE_DIR=${CCACHE_DIR:-$root/.cache/ccache}
log=$(mktemp)
trap 'rm -f "$log"' EXIT
failed() { cat "$log" >&2; echo "web build: $1 failed" >&2; exit 1; }

# The content, from the desktop build (without its tests, unless it is already configured).
{ [ -f build/release/build.ninja ] ||
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF; } \
  >"$log" 2>&1 || failed "configuring the desktop build"
cmake --build build/release --target vav_content_files vav_art vav_audio vav_icons >"$log" 2>&1 ||
  failed "drawing the content"

prefix=$(tools/web/build-libs.sh plain)
acorn=$(dpkg -L node-acorn 2>/dev/null | grep -m1 '/acorn$' || true)
[ -n "$acorn" ] && export NODE_PATH=$(dirname "$acorn")
# Only the prefix's pkg-config files: emcmake would otherwise find the machine's own. The game
# is compiled in batches (a unity build): half the time of file by file on two cores.
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig
{ [ -f build/web-obj/build.ninja ] ||
    emcmake cmake -S . -B build/web-obj -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=ON \
      "-DCMAKE_FIND_ROOT_PATH=$prefix" "-DCMAKE_PREFIX_PATH=$prefix" \
      "-DVAV_WEB_CONTENT=$root/build/release/content" "-DVAV_WEB_ICONS=$root/build/release/icons/hicolor" \
      "-DVAV_WEB_PAGE=$root/build/web" ${VAV_WEB_CMAKE_ARGS:-}; } >"$log" 2>&1 ||
  failed "configuring the web build"
targets=(vavirazav-web)
[ "${1:-}" = "--bench" ] && targets+=(vavirazav-cli-web)
cmake --build build/web-obj --target "${targets[@]}" >"$log" 2>&1 || failed "compiling the web edition"
echo "$root/build/web"
