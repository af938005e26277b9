#!/usr/bin/env bash
# Builds the web edition's libraries (SDL2, SDL2_ttf with FreeType, SDL2_image with libpng,
# SDL2_mixer with MP3, zlib, expat, TinyXML) from Debian's source packages with Debian's
# emscripten, into a prefix under .cache/web/. Emscripten's own ports would download their
# sources; these come from the same Debian suites as the machine's packages. A finished prefix
# is kept (stamped with this script's hash), so only the first build pays.
#   tools/web/build-libs.sh [plain|threads]     builds if needed and prints the prefix
# plain: no threads, for any static host; threads: for pages served cross-origin isolated.
set -euo pipefail
set_name=${1:-plain}
case "$set_name" in
  plain) thread_flags="" ;;
  threads) thread_flags="-pthread" ;;
  *) echo "build-libs: the set is plain or threads, not $set_name" >&2; exit 2 ;;
esac
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cache=${VAV_WEB_CACHE:-$root/.cache/web}
prefix=$cache/$set_name
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
stamp="$(cat "${BASH_SOURCE[0]}" "$here/sdl2-emscripten-checks.cmake" | sha256sum | cut -c1-16)"
if [ "$(cat "$prefix/.complete" 2>/dev/null)" = "$stamp" ]; then
  echo "$prefix"
  exit 0
fi
jobs=$(nproc)
log=$cache/build-$set_name.log
mkdir -p "$cache"
: >"$log"
step() { echo "build-libs ($set_name): $*" >&2; }
run() { "$@" >>"$log" 2>&1 || { echo "build-libs: failed: $* (see $log)" >&2; tail -20 "$log" >&2; exit 1; }; }

# Debian's emscripten links at -O1 and above with the node module acorn; with a node of
# another origin it must be named, or links (and zlib's configure checks) fail.
acorn=$(dpkg -L node-acorn 2>/dev/null | grep -m1 '/acorn$' || true)
[ -n "$acorn" ] && export NODE_PATH=$(dirname "$acorn")

# --- the sources, once for both sets ---
sources=$cache/src
packages=(libsdl2 zlib libpng1.6 freetype libsdl2-ttf libsdl2-image libsdl2-mixer expat tinyxml)
if [ ! -f "$sources/.complete" ]; then
  step "fetching Debian's sources"
  rm -rf "$sources"
  mkdir -p "$sources/lists/partial"
  # The machine's own Debian suites, as source entries, in a list of our own: the system's apt
  # configuration is left as it is.
  sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$sources/src.sources"
  apt_own=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$sources"
           -o "Dir::State::Lists=$sources/lists")
  (cd "$sources" && run apt-get "${apt_own[@]}" update)
  for package in "${packages[@]}"; do
    # A mirror may list a version it does not serve yet: the newest one served is taken.
    fetched=""
    for version in $(apt-cache "${apt_own[@]}" showsrc "$package" | sed -n 's/^Version: //p' | sort -rV -u); do
      if (cd "$sources" && apt-get "${apt_own[@]}" source -qq --download-only "$package=$version" >>"$log" 2>&1); then
        fetched=$version
        break
      fi
    done
    [ -n "$fetched" ] || { echo "build-libs: no source of $package could be fetched" >&2; exit 1; }
    step "$package $fetched"
  done
  # Unpacked with Debian's patches applied.
  for dsc in "$sources"/*.dsc; do
    (cd "$sources" && run dpkg-source --no-check -x "$dsc")
  done
  # expat's security backport tests "#if XML_DTD == 1", which its CMake template defines empty.
  sed -i 's/^#cmakedefine XML_DTD$/#cmakedefine XML_DTD 1/; s/^#cmakedefine XML_NS$/#cmakedefine XML_NS 1/' \
    "$sources"/expat-*/expat/expat_config.h.cmake
  touch "$sources/.complete"
fi
source_of() { find "$sources" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }

# --- the libraries, into the prefix ---
rm -rf "$prefix" "$cache/build-$set_name"
mkdir -p "$prefix/lib/pkgconfig" "$prefix/include"
build=$cache/build-$set_name
mkdir -p "$build"
cmake_common=(-G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_INSTALL_PREFIX=$prefix"
              "-DCMAKE_FIND_ROOT_PATH=$prefix" "-DCMAKE_PREFIX_PATH=$prefix" -DBUILD_SHARED_LIBS=OFF
              "-DCMAKE_C_FLAGS=$thread_flags" "-DCMAKE_CXX_FLAGS=$thread_flags")
zlib_at=("-DZLIB_LIBRARY=$prefix/lib/libz.a" "-DZLIB_INCLUDE_DIR=$prefix/include")
cmake_build() { # name, source folder, options...
  local name=$1 src=$2; shift 2
  step "$name"
  PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig run emcmake cmake -S "$src" -B "$build/$name" "${cmake_common[@]}" "$@"
  run ninja -C "$build/$name" -j "$jobs"
  run ninja -C "$build/$name" install
}

step zlib
cp -a "$(source_of zlib)" "$build/zlib"
(cd "$build/zlib" && CFLAGS="-O3 $thread_flags" run emconfigure ./configure --static "--prefix=$prefix" &&
  run emmake make -j "$jobs" libz.a && run emmake make install)

sdl_threads=OFF
[ "$set_name" = threads ] && sdl_threads=ON
# SDL's configure is ~300 emcc runs, five minutes even on many cores; the answers for the
# versions at hand are known and preloaded.
sdl_checks=()
if [ "$set_name" = plain ] && [ "$(basename "$(source_of libsdl2)")" = "libsdl2-2.26.5+dfsg" ] &&
   emcc --version | head -1 | grep -q ' 3\.1\.6 '; then
  sdl_checks=(-C "$here/sdl2-emscripten-checks.cmake")
fi
cmake_build sdl2 "$(source_of libsdl2)" "${sdl_checks[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON \
  -DSDL_TEST=OFF "-DSDL_PTHREADS=$sdl_threads"
cmake_build libpng "$(source_of libpng1.6)" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
  -DPNG_EXECUTABLES=OFF "${zlib_at[@]}"
# FreeType reads its compressed fonts with the prefix's zlib: its own copy would clash with
# libz.a at the game's link.
cmake_build freetype "$(source_of freetype)" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_ZLIB=OFF -DFT_REQUIRE_ZLIB=ON "${zlib_at[@]}"
cmake_build sdl2_ttf "$(source_of libsdl2-ttf)" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
  -DSDL2TTF_HARFBUZZ=OFF "-DSDL2_DIR=$prefix/lib/cmake/SDL2"
image_off=()
for format in AVIF BMP GIF JPG JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV; do
  image_off+=("-DSDL2IMAGE_$format=OFF")
done
cmake_build sdl2_image "$(source_of libsdl2-image)" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SHARED=OFF \
  "-DSDL2_DIR=$prefix/lib/cmake/SDL2" "${zlib_at[@]}" "-DPNG_LIBRARY=$prefix/lib/libpng16.a" \
  "-DPNG_PNG_INCLUDE_DIR=$prefix/include" "${image_off[@]}"
cmake_build sdl2_mixer "$(source_of libsdl2-mixer)" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON \
  -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF "-DSDL2_DIR=$prefix/lib/cmake/SDL2"
cmake_build expat "$(source_of expat)/expat" -DEXPAT_BUILD_TOOLS=OFF -DEXPAT_BUILD_EXAMPLES=OFF \
  -DEXPAT_BUILD_TESTS=OFF -DEXPAT_SHARED_LIBS=OFF -DEXPAT_BUILD_DOCS=OFF -DEXPAT_BUILD_FUZZERS=OFF

# TinyXML has no build system: Debian's way, in STL mode (its patched header forces it).
step tinyxml
tinyxml_src=$(source_of tinyxml)
mkdir -p "$build/tinyxml"
for unit in tinyxml tinyxmlparser tinyxmlerror; do
  run em++ -O2 $thread_flags -DTIXML_USE_STL -c "$tinyxml_src/$unit.cpp" -o "$build/tinyxml/$unit.o"
done
run emar rc "$prefix/lib/libtinyxml.a" "$build"/tinyxml/*.o
run emranlib "$prefix/lib/libtinyxml.a"
install -m644 "$tinyxml_src/tinyxml.h" "$prefix/include/"

# The SDL2 satellite libraries and TinyXML write no pkg-config file for a static build; the
# game's build finds every library through one.
pc() { # name, version, requires, library, include folder
  cat >"$prefix/lib/pkgconfig/$1.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: $1
Description: $1
Version: $2
Requires: $3
Libs: -L\${libdir} -l$4
Cflags: -I\${includedir}$5
PC
}
pc SDL2_ttf 2.20.1 "sdl2 freetype2 zlib" SDL2_ttf /SDL2
pc SDL2_image 2.6.3 "sdl2 libpng16 zlib" SDL2_image /SDL2
pc SDL2_mixer 2.6.2 "sdl2" SDL2_mixer /SDL2
pc tinyxml 2.6.2 "" tinyxml ""
echo "$stamp" >"$prefix/.complete"
echo "$prefix"
