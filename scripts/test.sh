#!/usr/bin/env bash
# Builds Quorvane Pool and runs every test twice: in a normal build, and built
# with AddressSanitizer and UndefinedBehaviorSanitizer so that any overrun of a
# fixed buffer fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

. scripts/jobs.sh  # $jobs: $JOBS, else the cores
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

run() {
  local dir=$1
  shift
  echo "== $dir: configure and build"
  cmake -S . -B "$dir" -G Ninja "$@" > "$dir.configure.log" 2>&1 || { cat "$dir.configure.log"; exit 1; }
  cmake --build "$dir" -j "$jobs"
  echo "== $dir: tests"
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 600
}

mkdir -p build
run build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
run build/sanitize -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON

# The installed tree: every file in place, the menu entry and AppStream file valid.
echo "== installed tree"
bash scripts/check-install.sh build/release

# Fuzz targets (clang, libFuzzer): built in build/fuzz, each run for a few
# seconds; any crash fails the run.
echo "== build/fuzz: fuzz targets"
bash scripts/fuzz-smoke.sh

echo "All tests passed in the normal and the sanitizer build; the fuzz targets ran clean."
