#!/usr/bin/env bash
# Builds the web version (installing what it needs): a folder of static files any web server can serve.
# Usage: tools/web/build.sh [OUT_DIR]   (default build/web/site; prints the folder)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(realpath -m "${1:-$root/build/web/site}")
work="$root/build/web"
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
cache=${SNOWSWEEP_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/snowsweep/web}
export SNOWSWEEP_WEB_CACHE=$cache

"$root/tools/install-packages.sh" emscripten cmake ninja-build ccache dpkg-dev tcl vorbis-tools brotli gzip fonts-dejavu-core fonts-droid-fallback librsvg2-bin \
  libsdl2-dev libbullet-dev libfreetype-dev libsqlite3-dev libglm-dev nlohmann-json3-dev libstb-dev libtweeny-dev >&2
deps=$("$root/tools/web/deps.sh")

# The content as the page loads it: sounds as Ogg Vorbis (cached by the WAV's hash), everything else as is.
stage_content() {
  local stage="$work/content" oggs="$cache/ogg"
  rm -rf "$stage" && mkdir -p "$stage" "$oggs"
  (cd "$root/content" && find . -type f ! -name '*.wav' -exec cp --parents {} "$stage/" \;)
  local wav hash
  while IFS= read -r wav; do
    hash=$(sha1sum "$root/content/$wav" | cut -c1-40)
    if [ ! -f "$oggs/$hash.ogg" ]; then
      oggenc -Q -q 3 -o "$oggs/$hash.part.ogg" "$root/content/$wav" || { echo "web build: cannot encode $wav" >&2; exit 1; }
      mv "$oggs/$hash.part.ogg" "$oggs/$hash.ogg"
    fi
    mkdir -p "$stage/$(dirname "$wav")"
    cp "$oggs/$hash.ogg" "$stage/${wav%.wav}.ogg"
  done < <(cd "$root/content" && find . -type f -name '*.wav' | sed 's|^\./||')
  local listing
  listing=$(cd "$stage" && find . -type f -print0 | sort -z | xargs -0 sha1sum | sha1sum)
  [ "$(cat "$stage.stamp" 2>/dev/null)" = "$listing" ] || echo "$listing" >"$stage.stamp"
}
stage_content

# The game's sources go through ccache like the desktop build's, with paths hashed relative to the tree.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
emcmake cmake -S "$root" -B "$work/cmake" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DSNOWSWEEP_WEB_DEPS="$deps" -DSNOWSWEEP_WEB_CONTENT="$work/content" >/dev/null
cmake --build "$work/cmake" -j "${SNOWSWEEP_WEB_JOBS:-$(nproc)}" --target snowsweep >&2

# The site: the page, the game, its content, and the tuning the operator edits (config.json, at first the
# content's served tuning).
rm -rf "$out" && mkdir -p "$out"
cp "$work/cmake/snowsweep.js" "$work/cmake/snowsweep.wasm" "$work/cmake/snowsweep.data" "$out/"
cp -r "$root/web/." "$out/"
# Home screens that take no SVG icon get pictures of it.
for size in 192 512; do
  rsvg-convert -w "$size" -h "$size" "$root/web/icon.svg" -o "$out/icon-$size.png"
done
if [ -f "$root/content/remote_config.json" ]; then
  cp "$root/content/remote_config.json" "$out/config.json"
else
  echo '{}' >"$out/config.json"
fi
# Servers that can send precompressed files find them beside the originals.
find "$out" -type f \( -name '*.js' -o -name '*.wasm' -o -name '*.data' -o -name '*.html' -o -name '*.json' \
  -o -name '*.webmanifest' -o -name '*.svg' \) | while read -r f; do
  gzip -9 -k -f "$f"
  brotli -q 9 -k -f "$f"
done
echo "$out"
