#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer, runs them all with CTest
# (widget tests on the offscreen platform), checks the formatting of every source file and runs
# each fuzz target for a few seconds.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${ZVK_TEST_BUILD:-build-test}
jobs=${ZVK_JOBS:-$(nproc 2>/dev/null || echo 2)}

# A compiler cache, where the machine has one, serves the builds of several checkouts at once.
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZVK_SANITIZE=ON \
  -DZVK_BUILD_BENCH=OFF "${launcher[@]}"
cmake --build "$build" -j "$jobs"

# Qt keeps some allocations for the life of the process; leaks are not what these runs look for.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen

scripts/check-format.sh
ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 300

# Every fuzz target for a few seconds over its seeds (one input per mended fault among them): a
# smoke test that each builds and that no seed is a finding. scripts/fuzz.sh runs them longer.
ZVK_JOBS=$jobs scripts/fuzz.sh "${ZVK_FUZZ_SECONDS:-5}"
