#!/usr/bin/env bash
# Runs the generators of tools/ into a temporary folder and compares what they write with data/,
# as far as their output is meant to be stable:
# - the sample world (zvk_worldgen --clean over a copy of data/): every file of the data root,
#   byte for byte, so a world file that is stale, missing or extra shows;
# - the pictures (zvk_images over a copy of data/ without its pictures): the same pictures at the
#   same sizes, each pixel within the tolerance zvk_picturecheck explains (the drawing rounds
#   differently by build and CPU), and no committed picture the generator no longer draws.
#
#   scripts/check-generators.sh [build folder configured with -DZVK_BUILD_TOOLS=ON, default build]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
for tool in worldgen/zvk_worldgen images/zvk_images picturecheck/zvk_picturecheck; do
  if [ ! -x "$build/tools/$tool" ]; then
    echo "No $build/tools/$tool: configure $build with -DZVK_BUILD_TOOLS=ON and build it." >&2
    exit 2
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$work/runtime"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
failed=0

cp -R data "$work/world"
"$build/tools/worldgen/zvk_worldgen" --clean "$work/world" >/dev/null
# A save leaves the empty file of its folder lock behind (model/FolderLock.h); it is no data.
if ! diff -r -x .zvk.lock data "$work/world" >"$work/world.diff"; then
  head -n 40 "$work/world.diff"
  echo "data/ differs from what tools/worldgen writes: rebuild the world with" \
    "'cmake --build <build> --target worldgen' and commit it with the generator." >&2
  failed=1
fi

cp -R data "$work/pictures"
find "$work/pictures" -type f \( -iname '*.png' -o -iname '*.jpg' -o -iname '*.bmp' \) -delete
"$build/tools/images/zvk_images" "$work/pictures" >/dev/null
if ! "$build/tools/picturecheck/zvk_picturecheck" data "$work/pictures"; then
  echo "The pictures under data/ differ from what tools/images draws: redraw them with" \
    "'cmake --build <build> --target pictures' and commit them with the generator." >&2
  failed=1
fi

[ $failed -eq 0 ] && echo "Generators: data/ is what tools/worldgen and tools/images write."
exit $failed
