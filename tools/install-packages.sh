#!/usr/bin/env bash
# Installs the Debian packages named on the command line that are not installed yet.
# Usage: tools/install-packages.sh PACKAGE...
set -euo pipefail

missing_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  echo "${missing[@]:-}"
}

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
  echo "This is not a Debian system; install these packages (or their equivalents) yourself:" >&2
  echo "  $*" >&2
  exit 0
fi
missing=$(missing_packages "$@")
[ -z "$missing" ] && exit 0
echo "Installing: $missing" >&2
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
