#!/usr/bin/env bash
# The release soak (the ctest label "soak", which ./test leaves out): one game played by the autoplay bot
# for LEVELS levels (300) with deaths, every answer to the continue offer, upgrades, purchases, daily
# rewards and challenges, its memory compared after level 20 and at the end; then KILLS kills (50) with
# SIGKILL at random moments of play, each followed by a restart on the same data folder.
# Usage: tools/soak.sh [--asan] [LEVELS [KILLS]]
#   --asan  the same in the Asan build (build-asan): AddressSanitizer, UndefinedBehaviorSanitizer, and the
#           leak check, which reports when the game quits at the end of the run.
# SNOWSWEEP_SOAK_SEED (default 1) picks the run. The reports are written next to the build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-release"
type=RelWithDebInfo
if [ "${1:-}" = "--asan" ]; then
  build="$root/build-asan"
  type=Asan
  shift
fi
export SNOWSWEEP_SOAK_LEVELS=${1:-300}
export SNOWSWEEP_KILLS=${2:-50}
export SNOWSWEEP_SOAK_SEED=${SNOWSWEEP_SOAK_SEED:-1}
export SNOWSWEEP_SOAK_REPORT="$build/soak-report.txt"
export SNOWSWEEP_KILL_REPORT="$build/kill-report.txt"
"$root/tools/setup.sh" "$build" "$type" snowsweep soak_tests
status=0
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir "$build" -L soak --output-on-failure -j 2 || status=$?
for report in "$SNOWSWEEP_SOAK_REPORT" "$SNOWSWEEP_KILL_REPORT"; do
  [ -f "$report" ] && { echo "== $report"; cat "$report"; }
done
exit "$status"
