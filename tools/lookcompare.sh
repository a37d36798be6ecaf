#!/usr/bin/env bash
# Pictures every snow look on the first level as the game's camera shows it, from the content of a git
# revision and from the working tree, and compares each pair over the snow field (tools/piccompare).
# Usage: tools/lookcompare.sh [REVISION] [OUT_DIR] [WxH]     (defaults: main, build/lookcompare, 540x960)
# Needs the build in build/test (snowsweep, piccompare) and xvfb-run when there is no display. The same
# binary draws both, so only the content differs; the layout of the tufts is seeded and the same.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
revision=${1:-main}
out=$(realpath -m "${2:-$root/build/lookcompare}")
size=${3:-540x960}
game=$root/build/test/snowsweep
compare=$root/build/test/tools/piccompare
looks=(Normal Powder Ice Slush Packed Sparkle)
rm -rf "$out"
mkdir -p "$out/revision"
git -C "$root" archive "$revision" content | tar -x -C "$out/revision"

# One picture of `look` from content folder $1 into $2: the look first in the list is the one level 1 shows.
picture() {
  local content=$1 look=$2 shot=$3 run
  run=$(mktemp -d "$out/run.XXXX")
  cp -r "$content" "$run/content"
  local list
  list=$(printf '"%s", ' "$look" "${looks[@]/$look}" | sed 's/"", //g; s/, $//')
  sed -i "s/\"grassVisuals\": \[.*\]/\"grassVisuals\": [$list]/; s/\"defaultApplyVisual\": \"[A-Za-z]*\"/\"defaultApplyVisual\": \"$look\"/" \
    "$run/content/visuals.json"
  printf '%s\n' '{"cmd":"seconds","s":1.5}' "{\"cmd\":\"screenshot\",\"path\":\"$shot\"}" '{"cmd":"quit"}' >"$run/script"
  local display=()
  [ -z "${DISPLAY:-}" ] && display=(xvfb-run -a -s "-screen 0 1280x2048x24")
  "${display[@]}" "$game" --content "$run/content" --data-dir "$run/data" --seed 1 --window "$size" \
    --script "$run/script" >"$run/log" 2>&1 || { cat "$run/log" >&2; return 1; }
  rm -rf "$run"
}

for look in "${looks[@]}"; do
  picture "$out/revision/content" "$look" "$out/$look-before.png"
  picture "$root/content" "$look" "$out/$look-after.png"
  # The snow field above the car and the menus, whose animations differ from run to run.
  echo "$look: $("$compare" "$out/$look-before.png" "$out/$look-after.png" --area 0 0 100 45 --diff "$out/$look-diff.png")"
done
