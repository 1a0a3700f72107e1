#!/usr/bin/env bash
# Builds Quorvane Pool and opens it on a working copy of the bundled demo pool.
# The copy is made once, in ./pool/; later runs open your copy as you left it,
# and examples/demo-pool/ itself is never written to.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/jobs.sh  # $jobs: $JOBS, else the cores
root=$PWD

bash scripts/install-deps.sh

build=$root/build-run
mkdir -p "$build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release > "$build/configure.log" 2>&1 ||
  { cat "$build/configure.log"; exit 1; }
# The desktop program, and the batch driver for the README's scripting commands.
cmake --build "$build" -j "$jobs" --target quorvane quorvane-batch

pool=$root/pool
if [ ! -e "$pool/SETUP.QVS" ]; then
  mkdir -p "$pool"
  cp -n examples/demo-pool/* "$pool/"
  echo "Made a working copy of the demo pool in $pool"
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: set DISPLAY (or run under xvfb-run) to see the window." >&2
fi
cd "$pool"
exec "$build/app/quorvane" "$@"
