#!/usr/bin/env bash
# Builds the web version and tests it in headless Chromium (installing what it needs: Debian's chromium,
# playwright-core from npm into the web cache). Screenshots land in build/web/shots.
# Usage: tools/web/test.sh [--build-only | node --test arguments]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cache=${SNOWSWEEP_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/snowsweep/web}
export SNOWSWEEP_WEB_CACHE=$cache
kPlaywright=playwright-core@1.66.1

"$root/tools/install-packages.sh" chromium nodejs >&2
# Some Node.js builds bring their own npm; Debian's comes as a package of its own.
command -v npm >/dev/null || "$root/tools/install-packages.sh" npm >&2
if [ "$(cat "$cache/npm/.installed" 2>/dev/null)" != "$kPlaywright" ]; then
  mkdir -p "$cache/npm"
  npm install --no-save --no-audit --no-fund --prefix "$cache/npm" "$kPlaywright" >&2
  echo "$kPlaywright" >"$cache/npm/.installed"
fi
SNOWSWEEP_WEB_SITE=$("$root/tools/web/build.sh" "$root/build/web/site")
export SNOWSWEEP_WEB_SITE SNOWSWEEP_WEB_SHOTS="$root/build/web/shots"
[ "${1:-}" = "--build-only" ] && exit 0
exec node --test --test-concurrency=1 "$@" "$root/tests/web/"
