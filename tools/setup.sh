#!/usr/bin/env bash
# Installs what the build needs (Debian packages) when it is missing, then configures and builds.
# Usage: tools/setup.sh BUILD_DIR BUILD_TYPE [targets...]
set -euo pipefail

PACKAGES=(build-essential cmake ninja-build pkg-config ccache
  libsdl2-dev libepoxy-dev libglm-dev libbullet-dev libopenal-dev libfreetype-dev fonts-dejavu-core fonts-droid-fallback
  libstb-dev nlohmann-json3-dev libsqlite3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth libgl1-mesa-dri
  clang libclang-rt-dev)

build_dir=$1; build_type=$2; shift 2
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-packages.sh" "${PACKAGES[@]}"
# Paths inside the tree are hashed relative to it, so every clone shares one compiler cache.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" >/dev/null
cmake --build "$build_dir" -j "$(nproc)" ${1:+--target "$@"}
