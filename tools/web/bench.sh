#!/usr/bin/env bash
# The web build's benchmark: its frame rate in headless Chromium against the desktop build's under xvfb on
# the first stage, in the same run, and the time from opening the page to the menu (docs/performance.md).
# Usage: tools/web/bench.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
export SNOWSWEEP_WEB_CACHE=${SNOWSWEEP_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/snowsweep/web}
"$root/tools/web/test.sh" --build-only >&2  # the site, the browser and its driver
"$root/tools/setup.sh" "$root/build/test" RelWithDebInfo snowsweep >&2
exec node "$root/bench/web/frame_rate.mjs" "$root/build/web/site" "$root/build/test/snowsweep"
