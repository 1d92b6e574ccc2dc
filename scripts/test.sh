#!/usr/bin/env bash
# Builds and checks everything the project ships or keeps, with warnings as errors:
# - the tests, with AddressSanitizer and UndefinedBehaviorSanitizer (ZVK_TEST_BUILD, default
#   build-test), run with CTest (widget tests on the offscreen platform);
# - a Release build of the programs, the benchmarks and the generators of tools/
#   (ZVK_RELEASE_BUILD, default build-release): the generators are run into a temporary folder
#   and compared with data/ (scripts/check-generators.sh), and the quick benchmarks run once as a
#   smoke test (no figure is judged);
# - the formatting of every source file, and each fuzz target for a few seconds.
# ZVK_JOBS: build and test jobs (default every core). ZVK_FUZZ_SECONDS: seconds per fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${ZVK_TEST_BUILD:-build-test}
release=${ZVK_RELEASE_BUILD:-build-release}
jobs=${ZVK_JOBS:-$(nproc 2>/dev/null || echo 2)}

scripts/check-format.sh

# A compiler cache, where the machine has one, serves the builds of several checkouts at once.
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
# The tests are built once, in the sanitizer build; the Release build needs no sanitizer and no
# tests, only what ships and what is kept beside it.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZVK_SANITIZE=ON \
  -DZVK_WERROR=ON -DZVK_BUILD_BENCH=OFF "${launcher[@]}"
cmake --build "$build" -j "$jobs"
cmake -S . -B "$release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZVK_WERROR=ON \
  -DZVK_BUILD_TESTS=OFF -DZVK_BUILD_BENCH=ON -DZVK_BUILD_TOOLS=ON "${launcher[@]}"
cmake --build "$release" -j "$jobs"

# Qt keeps some allocations for the life of the process; leaks are not what these runs look for.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen

ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 300

scripts/check-generators.sh "$release"

# The benchmarks that lay out thousands of fighter files or play thousands of bouts or a whole
# card are left to bench/'s own runs (README): each of the others runs once, briefly.
if [ ! -x "$release/bench/zvk_bench" ]; then
  echo "No $release/bench/zvk_bench: Google Benchmark is missing (scripts/install-deps.sh)." >&2
  exit 1
fi
# (The offscreen platform's note on every window shown is left out.)
"$release/bench/zvk_bench" --benchmark_min_time=0.01 \
  --benchmark_filter='-LoadFighterFolder|LoadPools|ReadBytesAlone|FighterGrid|Soak|Thousand|StoredCardQuickSim' \
  2> >(grep -v 'does not support propagateSizeHints' >&2)

# Every fuzz target for a few seconds over its seeds (one input per mended fault among them): a
# smoke test that each builds and that no seed is a finding. scripts/fuzz.sh runs them longer.
ZVK_JOBS=$jobs scripts/fuzz.sh "${ZVK_FUZZ_SECONDS:-5}"
