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

missing_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  echo "${missing[@]:-}"
}

install_packages() {
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This is not a Debian system; install these packages (or their equivalents) yourself:" >&2
    echo "  ${PACKAGES[*]}" >&2
    return 0
  fi
  local missing
  missing=$(missing_packages)
  [ -z "$missing" ] && return 0
  echo "Installing: $missing" >&2
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
}

build_dir=$1; build_type=$2; shift 2
root=$(cd "$(dirname "$0")/.." && pwd)
install_packages
# Paths inside the tree are hashed relative to it, so every clone shares one compiler cache.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" >/dev/null
cmake --build "$build_dir" -j "$(nproc)" ${1:+--target "$@"}
