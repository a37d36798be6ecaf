#!/usr/bin/env bash
# The sanitized build (clang, Asan build type: AddressSanitizer and UndefinedBehaviorSanitizer, with the
# libFuzzer targets of fuzz/) and the fuzz runs.
#   tools/fuzz.sh TARGET [SECONDS]   builds, then fuzzes one target for SECONDS (default 300)
#   tools/fuzz.sh all [SECONDS]      builds, then fuzzes every target at once, each for SECONDS
#   tools/fuzz.sh build [TARGET...]  builds the fuzz targets and the other CMake targets named (./test adds
#                                    the suites, which then run sanitized from the same build)
#   tools/fuzz.sh list               the targets
# Inputs that find new paths collect in BUILD/corpus/TARGET on top of the seeds in fuzz/corpus/TARGET.
# A crash fails the run and is kept in BUILD/crashes/TARGET/; the command that replays it is printed.
# BUILD is build/sanitize unless SNOWSWEEP_FUZZ_BUILD says otherwise. SNOWSWEEP_FUZZ_SEEDS_ONLY=1 starts from
# the seeds alone and drops what the run adds, so that a short run fuzzes for its time instead of
# replaying what earlier runs collected. SNOWSWEEP_FUZZ_SEED=N fixes libFuzzer's random seed: the same run
# then tries the same inputs on every machine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${SNOWSWEEP_FUZZ_BUILD:-$root/build/sanitize}
# One compiler cache for every clone (see tools/setup.sh).
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1

targets() {
  for src in "$root"/fuzz/*_fuzz.cpp; do basename "$src" .cpp | sed 's/_fuzz$//'; done
}

# The compiler's output goes to a log, shown only when the build fails.
build_targets() {
  local log="$build/logs/build.log"
  mkdir -p "$build/logs"
  echo "fuzz: building $* (log: $log)"
  if ! { cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Asan -DSNOWSWEEP_FUZZ=ON \
           -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ &&
         cmake --build "$build" -j "$(nproc)" --target "$@"; } >"$log" 2>&1; then
    grep -E -B2 -A8 'error|FAILED' "$log" | head -60 >&2 || tail -40 "$log" >&2
    echo "fuzz: the build failed (log: $log)" >&2
    return 1
  fi
}

# What went wrong, and where in our code: the sanitizer's first lines and the frames in src/ and fuzz/.
report() {
  grep -m4 -E 'runtime error:|==ERROR|ERROR: libFuzzer|fuzz check failed|terminate called|what\(\):' "$1" | cut -c1-300
  grep -E '^ +#[0-9]+ 0x[0-9a-f]+ in .* [^ ]*/(src|fuzz)/[^ ]+$' "$1" | head -12 |
    sed -E 's/^ *(#[0-9]+) 0x[0-9a-f]+ in (.*) ([^ ]+)$/    \1 \3  \2/' | cut -c1-180
}

# Room for JSON nested far past the readers' nesting limit (100,000 levels take 200 kB); libFuzzer's own
# default follows the largest seed and stays far below that.
max_len=262144

# Runs one target; on a finding prints the report and how to replay it, and fails.
run_target() {
  local name=$1 seconds=$2
  local corpus="$build/corpus/$name" crashes="$build/crashes/$name" log="$build/logs/$name.log"
  if [ -n "${SNOWSWEEP_FUZZ_SEEDS_ONLY:-}" ]; then
    corpus="$build/corpus-short/$name"
    rm -rf "$corpus"
  fi
  local program="$build/fuzz/${name}_fuzz"
  local seed=()
  [ -z "${SNOWSWEEP_FUZZ_SEED:-}" ] || seed=(-seed="$SNOWSWEEP_FUZZ_SEED")
  mkdir -p "$corpus" "$crashes" "$(dirname "$log")"
  if [ ! -x "$program" ]; then
    echo "fuzz $name: $program is not built" >&2
    return 1
  fi
  if UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
     "$program" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
       -max_len="$max_len" "${seed[@]}" \
       -dict="$root/fuzz/json.dict" \
       -artifact_prefix="$crashes/" "$corpus" "$root/fuzz/corpus/$name" >"$log" 2>&1; then
    echo "fuzz $name: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') inputs" \
         "in ${seconds}s, nothing found"
    return 0
  fi
  local found
  found=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -1)
  [ -n "$found" ] || found="(no input kept; see the log)"
  echo "fuzz $name: FOUND A FAULT" >&2
  report "$log" >&2
  echo "fuzz $name: reproducer: $found" >&2
  echo "fuzz $name: replay with: $program $found   (full log: $log)" >&2
  return 1
}

what=${1:-}
seconds=${2:-300}
case "$what" in
  list) targets ;;
  build)
    shift
    mapfile -t names < <(targets)
    build_targets "${names[@]/%/_fuzz}" "$@"
    ;;
  all)
    mapfile -t names < <(targets)
    build_targets "${names[@]/%/_fuzz}"
    pids=()
    for name in "${names[@]}"; do run_target "$name" "$seconds" & pids+=($!); done
    failed=0
    for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
    exit $failed
    ;;
  "")
    echo "usage: tools/fuzz.sh TARGET|all [SECONDS] | build [TARGET...] | list   (targets: $(targets | tr '\n' ' '))" >&2
    exit 2
    ;;
  *)
    if ! targets | grep -x "$what" >/dev/null; then  # -q would stop reading and fail the pipe
      echo "tools/fuzz.sh: no fuzz target \"$what\" (targets: $(targets | tr '\n' ' '))" >&2
      exit 2
    fi
    build_targets "${what}_fuzz"
    run_target "$what" "$seconds"
    ;;
esac
