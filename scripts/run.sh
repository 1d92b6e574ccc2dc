#!/usr/bin/env bash
# Builds ZVK in release form, lays out the runnable data root and starts the simulator on it.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${ZVK_BUILD:-build}
jobs=${ZVK_JOBS:-$(nproc 2>/dev/null || echo 2)}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZVK_BUILD_TESTS=OFF \
  -DZVK_BUILD_BENCH=OFF
cmake --build "$build" -j "$jobs"

simulator="$build/root/ZVK/ZVK"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  echo "No display found: starting the simulator under Xvfb."
  exec xvfb-run -a "$simulator"
fi
exec "$simulator"
