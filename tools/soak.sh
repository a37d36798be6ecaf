#!/usr/bin/env bash
# The release soak (the ctest label "soak", which ./test leaves out): one game played by the autoplay bot
# for LEVELS levels (300) with deaths, every answer to the continue offer, upgrades, purchases, daily
# rewards and challenges, its memory compared after level 20 and at the end; then KILLS kills (50) with
# SIGKILL at random moments of play, each followed by a restart on the same data folder.
# Usage: tools/soak.sh [--asan] [LEVELS [KILLS]]
#        tools/soak.sh --gallery
#   --asan     the same in the Asan build (build-asan): AddressSanitizer, UndefinedBehaviorSanitizer, and the
#              leak check, which reports when the game quits at the end of the run.
#   --gallery  only the new player's playthrough in the window, keeping its pictures in docs/gallery.
# SNOWSWEEP_SOAK_SEED (default 1) picks the run. The reports are written next to the build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-release"
type=RelWithDebInfo
# The gallery (of the same label, run only with --gallery) draws in a window: a virtual display when there is none.
display=()
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  display=(xvfb-run -a -s "-screen 0 1280x1024x24")
fi
if [ "${1:-}" = "--gallery" ]; then
  "$root/tools/setup.sh" "$build" "$type" snowsweep soak_tests
  gallery="$root/docs/gallery"
  mkdir -p "$gallery"
  rm -f "$gallery"/*.png
  SNOWSWEEP_GALLERY_DIR="$gallery" "${display[@]}" \
    ctest --test-dir "$build" -R '^NewPlayerGallery\.' --output-on-failure
  exit
fi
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
  ctest --test-dir "$build" -L soak -E '^NewPlayerGallery\.' --output-on-failure -j 2 || status=$?
for report in "$SNOWSWEEP_SOAK_REPORT" "$SNOWSWEEP_KILL_REPORT"; do
  [ -f "$report" ] && { echo "== $report"; cat "$report"; }
done
exit "$status"
