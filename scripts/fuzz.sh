#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer on) and runs every target for the given number of seconds, several
# at a time, then prints the executions of each. Any finding fails the run; its input is kept in
# <build>/findings/ and the target's log in <build>/logs/.
#
#   scripts/fuzz.sh [seconds per target, default 300]
#
# ZVK_FUZZ_BUILD: build folder (default build-fuzz). ZVK_JOBS: build jobs and targets run at once
# (default every core; at most 4 targets run at once). The corpus of each target grows in
# <build>/corpus/<target> from run to run; the seeds are laid out afresh each time from
# tests/fuzz/seeds (one input per mended fault), data/ and tests/fixtures/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-300}
build=${ZVK_FUZZ_BUILD:-build-fuzz}
jobs=${ZVK_JOBS:-$(nproc 2>/dev/null || echo 2)}
parallel=$((jobs < 4 ? jobs : 4))

cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZVK_FUZZ=ON -DZVK_BUILD_TESTS=OFF -DZVK_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs"

seeds="$build/seeds"
rm -rf "$seeds"
mkdir -p "$build/corpus" "$build/findings" "$build/logs"

# seed <target> <name> <file or - for stdin>...: one seed made of the files joined by NUL bytes,
# the targets' separator of parts.
seed() {
  local target=$1 name=$2
  shift 2
  mkdir -p "$seeds/$target"
  local out="$seeds/$target/$name" first=1
  : >"$out"
  for part in "$@"; do
    [ $first -eq 1 ] || printf '\0' >>"$out"
    first=0
    if [ -f "$part" ]; then cat "$part" >>"$out"; fi
  done
}

for dir in tests/fuzz/seeds/*/; do
  target=$(basename "$dir")
  mkdir -p "$seeds/$target"
  cp "$dir"* "$seeds/$target/"
done
n=0
for f in data/Fighters/*/*.txt; do
  name=$(sed -n '2{s/\r$//;p;q}' "$f")
  seed fighter "data-$n" "$f" "data/Records/$name.txt"
  n=$((n + 1))
done
n=0
for f in data/Records/*.txt; do seed history "data-$n" "$f"; n=$((n + 1)); done
n=0
for f in data/Referees/*.txt; do seed referee "data-$n" "$f"; n=$((n + 1)); done
# The merge of a file two programs changed: one roster as read and on the disk, the next class's as
# this program's lines.
n=0
prev=
for f in data/Organizations/Fighters/MFL*.txt; do
  [ -n "$prev" ] && seed line_merge "data-$n" "$prev" "$f" "$prev"
  prev=$f
  n=$((n + 1))
done
n=0
for f in data/Organizations/Events/*.txt; do seed card "data-$n" "$f"; n=$((n + 1)); done
for f in data/Organizations/*.txt; do
  base=$(basename "$f" .txt)
  acronym=$(sed -n '2{s/\r$//;p;q}' "$f")
  seed organization "data-$base" "$f" "data/Organizations/Records/Records $acronym.txt" \
    "data/Organizations/Champions/$base Champions.txt" "data/Organizations/Fighters/$base SHW.txt"
done
n=0
for root in data tests/fixtures/*; do
  [ -f "$root/Utils/Preferences.txt" ] && seed preferences "root-$n" "$root/Utils/Preferences.txt"
  seed utils_files "root-$n" "$root/Utils/Weight.txt" "$root/EN-Comments/Misc.txt"
  n=$((n + 1))
done
n=0
for f in data/EN-Comments/*.txt tests/fixtures/*/EN-Comments/*.txt; do
  seed move_records "data-$n" "$f"
  if [ $((n % 8)) -eq 0 ]; then
    mkdir -p "$seeds/macros"
    printf '%s\0Ann Alpha\0The Axe\0Bea Beta\0The Bolt\0Ray Ref\0uppercut\0two\0three' \
      "$(head -c 4000 "$f")" >"$seeds/macros/data-$n"
  fi
  n=$((n + 1))
done

targets=()
for bin in "$build"/tests/fuzz/fuzz_*; do
  [ -x "$bin" ] && targets+=("$(basename "$bin")")
done

run() {
  local target=$1 short=${1#fuzz_}
  mkdir -p "$build/corpus/$short" "$seeds/$short"
  local rc=0
  # The exit code goes into the log; the summary reads it back.
  "$build/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/findings/$short-" \
    "$build/corpus/$short" "$seeds/$short" >"$build/logs/$short.log" 2>&1 || rc=$?
  echo "exit $rc" >>"$build/logs/$short.log"
}

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
echo "Fuzzing ${#targets[@]} targets for $seconds s each, $parallel at a time."
running=0
for target in "${targets[@]}"; do
  if [ $running -ge "$parallel" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  run "$target" &
  running=$((running + 1))
done
wait || true

failed=0
printf '%-16s %14s %10s  %s\n' target executions "exec/s" result
for target in "${targets[@]}"; do
  short=${target#fuzz_}
  log="$build/logs/$short.log"
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  result=ok
  if ! grep -q '^exit 0$' "$log"; then
    result="FINDING (see $log)"
    failed=1
  fi
  printf '%-16s %14s %10s  %s\n' "$short" "${execs:-?}" "${rate:-?}" "$result"
done
exit $failed
