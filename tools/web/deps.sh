#!/usr/bin/env bash
# Builds the libraries the web build links (SDL2, Bullet, FreeType, SQLite) from Debian's source
# packages with emscripten, and copies the header-only ones from the installed -dev packages.
# Everything lands in a cache folder per library version, so a second build (or a second clone) reuses it.
# Usage: tools/web/deps.sh   (prints the folder holding include/ and lib/)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
cache=${SNOWSWEEP_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/snowsweep/web}
emcc_version=$(emcc -dumpversion)
jobs=${SNOWSWEEP_WEB_JOBS:-$(nproc)}

source_version() { dpkg-query -W -f='${source:Version}' "$1"; }

# A private apt configuration with deb-src entries for the system's own archive, so `apt-get source`
# works without touching /etc/apt.
apt_dir="$cache/apt"
private_apt() {
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$apt_dir/sources"
  if [ ! -s "$apt_dir/sources/src.sources" ]; then
    local found=0
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -e "$f" ] || continue
      sed -e 's/^Types:.*/Types: deb-src/' "$f" >>"$apt_dir/sources/src.sources"
      echo >>"$apt_dir/sources/src.sources"
      found=1
    done
    if [ -f /etc/apt/sources.list ]; then
      sed -n -e 's/^deb /deb-src /p' /etc/apt/sources.list >"$apt_dir/sources/src.list"
      [ -s "$apt_dir/sources/src.list" ] && found=1
    fi
    [ "$found" = 1 ] || { echo "deps: no apt sources in /etc/apt to take deb-src entries from" >&2; exit 1; }
  fi
  local sandbox=()
  # apt's download user cannot write into root's cache folder.
  [ "$(id -u)" -eq 0 ] && sandbox=(-o APT::Sandbox::User=root)
  apt-get "${sandbox[@]}" -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt_dir/sources" \
    -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir" -o Debug::NoLocking=1 "$@"
}

# Unpacks the Debian source of `package` at `version` into $2 (once) and echoes the tree.
fetch_source() {
  local package=$1 version=$2 dir="$cache/src/$1-$2"
  if [ ! -f "$dir/.unpacked" ]; then
    rm -rf "$dir" && mkdir -p "$dir"
    if [ ! -f "$apt_dir/.updated" ]; then
      private_apt update -qq >&2
      touch "$apt_dir/.updated"
    fi
    (cd "$dir" && private_apt source -qq "$package=$version" >&2)
    touch "$dir/.unpacked"
  fi
  find "$dir" -mindepth 1 -maxdepth 1 -type d | head -1
}

# Runs a build once per library version: `$1` names the stamp, the rest is the command.
once() {
  local stamp="$prefix/.built-$1"
  shift
  [ -f "$stamp" ] && return 0
  "$@"
  touch "$stamp"
}

cmake_build() {
  local tree=$1 name=$2
  shift 2
  local build="$cache/build/$name"
  rm -rf "$build"
  emcmake cmake -S "$tree" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$cache/build/$name.log" 2>&1 ||
    { tail -30 "$cache/build/$name.log" >&2; exit 1; }
  cmake --build "$build" -j "$jobs" >>"$cache/build/$name.log" 2>&1 && cmake --install "$build" >>"$cache/build/$name.log" 2>&1 ||
    { tail -30 "$cache/build/$name.log" >&2; exit 1; }
  rm -rf "$build"
}

build_sdl2() {
  cmake_build "$(fetch_source libsdl2 "$(source_version libsdl2-dev)")" sdl2 \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
}

build_bullet() {
  cmake_build "$(fetch_source bullet "$(source_version libbullet-dev)")" bullet \
    -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF \
    -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF \
    -DINSTALL_LIBS=ON -DUSE_GLUT=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF
}

build_freetype() {
  cmake_build "$(fetch_source freetype "$(source_version libfreetype-dev)")" freetype \
    -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

# SQLite's tree makes its one-file amalgamation first, natively (it needs tclsh), then emcc compiles that.
build_sqlite() {
  local tree build="$cache/build/sqlite"
  tree=$(fetch_source sqlite3 "$(source_version libsqlite3-dev)")
  rm -rf "$build" && mkdir -p "$build"
  (cd "$build" && "$tree/configure" --disable-tcl >"$build.log" 2>&1 && make -j "$jobs" sqlite3.c >>"$build.log" 2>&1) ||
    { tail -30 "$build.log" >&2; exit 1; }
  mkdir -p "$prefix/include" "$prefix/lib"
  # No threads and no shared memory in the browser: one thread, and a rollback journal instead of WAL.
  emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_WAL -DSQLITE_DQS=0 -c "$build/sqlite3.c" -o "$build/sqlite3.o"
  emar rcs "$prefix/lib/libsqlite3.a" "$build/sqlite3.o"
  cp "$build/sqlite3.h" "$prefix/include/"
  rm -rf "$build"
}

# Header-only libraries: their installed headers, never the whole system include folder.
copy_headers() {
  local package
  mkdir -p "$prefix/include"
  for package in libglm-dev nlohmann-json3-dev libstb-dev libtweeny-dev; do
    dpkg -L "$package" | grep '^/usr/include/.' | while read -r f; do
      [ -f "$f" ] || continue
      mkdir -p "$prefix/include/$(dirname "${f#/usr/include/}")"
      cp "$f" "$prefix/include/${f#/usr/include/}"
    done
  done
}

versions="emcc$emcc_version"
for p in libsdl2-dev libbullet-dev libfreetype-dev libsqlite3-dev libglm-dev nlohmann-json3-dev libstb-dev libtweeny-dev; do
  versions+="-$(dpkg-query -W -f='${Version}' "$p")"
done
prefix="$cache/deps-$(echo "$versions" | sha1sum | cut -c1-12)"
mkdir -p "$prefix" "$cache/build"
once headers copy_headers
once sdl2 build_sdl2
once bullet build_bullet
once freetype build_freetype
once sqlite build_sqlite
echo "$prefix"
