#!/usr/bin/env bash
# Runs one fuzz target, or all of them, for a given number of seconds each:
#   bash scripts/fuzz.sh TARGET|all SECONDS [libFuzzer options...]
# Targets: entry_load entry_parse setup_file list_file standings line_helpers find_parameter
# wildcard lock_file.
# The build lives in $QV_FUZZ_BUILD (default build/fuzz) and is made with clang
# when missing. Seeds come from fuzz/corpus/TARGET; what a run finds is kept in
# the build's corpus/TARGET, crashes in its artifacts/. FUZZ_WORKERS=N runs N
# processes of a target side by side. Fails when a target crashes, times out or
# runs out of memory.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/jobs.sh  # $jobs: $JOBS, else the cores

[ $# -ge 2 ] || { echo "usage: $0 TARGET|all SECONDS [libFuzzer options]" >&2; exit 2; }
which=$1
seconds=$2
shift 2
build=${QV_FUZZ_BUILD:-build/fuzz}
workers=${FUZZ_WORKERS:-1}

if [ ! -f "$build/build.ninja" ]; then
  mkdir -p "$build"
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DQV_FUZZ=ON -DQV_WITH_QT=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo > "$build/configure.log" 2>&1 ||
    { cat "$build/configure.log"; exit 1; }
fi
cmake --build "$build" --target qv_fuzzers -j "${FUZZ_BUILD_JOBS:-$jobs}"

if [ "$which" = all ]; then
  targets=()
  for bin in "$build"/fuzz/fuzz_*; do
    [ -x "$bin" ] && targets+=("${bin##*/fuzz_}")
  done
else
  targets=("$which")
fi

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

root=$PWD
status=0
for t in "${targets[@]}"; do
  bin="$root/$build/fuzz/fuzz_$t"
  [ -x "$bin" ] || { echo "no fuzz target $t" >&2; exit 2; }
  work="$root/$build/corpus/$t"
  art="$root/$build/artifacts"
  mkdir -p "$work" "$art"
  opts=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
        -artifact_prefix="$art/$t-" "$@")
  echo "== fuzz_$t: $seconds s"
  log="$root/$build/fuzz_$t.log"
  failed=0
  if [ "$workers" -gt 1 ]; then
    # Each worker writes fuzz-N.log in the current directory.
    (cd "$root/$build" && rm -f fuzz-*.log &&
      "$bin" -jobs="$workers" -workers="$workers" "${opts[@]}" "$work" "$root/fuzz/corpus/$t") \
      > "$log" 2>&1 || failed=1
    cat "$root/$build"/fuzz-*.log >> "$log" 2>/dev/null || true
    rm -f "$root/$build"/fuzz-*.log
  else
    "$bin" "${opts[@]}" "$work" "$root/fuzz/corpus/$t" > "$log" 2>&1 || failed=1
  fi
  runs=$(grep -h 'stat::number_of_executed_units' "$log" | awk '{s += $2} END {print s + 0}' || true)
  if grep -qE 'ERROR: |runtime error|check failed|SUMMARY' "$log"; then failed=1; fi
  if [ "$failed" -ne 0 ]; then
    status=1
    echo "   FAILED after $runs executions; see $log"
    grep -E 'ERROR|runtime error|check failed|Test unit written' "$log" | head -5 || true
  else
    echo "   $runs executions, no crash"
  fi
done
exit $status
