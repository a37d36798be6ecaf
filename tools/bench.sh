#!/usr/bin/env bash
# Builds a Release build and runs every benchmark of bench/ once, one after the other, then prints one
# markdown table of their figures against their baselines (docs/performance.md holds such a run).
# The benchmarks that draw need a display; without one they all run under xvfb-run (a screen tall enough
# for the 1080 x 1920 window).
# Usage: tools/bench.sh [BUILD_DIR]     (default: build/bench)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/bench}
names=()
for source in "$root"/bench/*_bench.cpp; do
  names+=("$(basename "$source" .cpp)")
done
"$root/tools/setup.sh" "$build" Release snowsweep benchtable "${names[@]}" >&2
display=()
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  display=(xvfb-run -a -s "-screen 0 1280x2048x24")
fi
reports="$build/bench-reports"
rm -rf "$reports"
mkdir -p "$reports"
for name in "${names[@]}"; do
  echo "running $name" >&2
  "${display[@]}" "$build/bench/$name" --benchmark_out="$reports/$name.json" --benchmark_out_format=json >&2 ||
    echo "$name failed" >&2
done
echo "Measured $(date -u '+%Y-%m-%d') on $(nproc) cores of $(lscpu | sed -n 's/^Model name: *//p' | head -1)."
echo
"$build/tools/benchtable" "$reports"/*.json
