#!/usr/bin/env bash
# Builds the Debian package of Quorvane Pool in build/package/:
#   bash scripts/package.sh
# Install it with: sudo apt-get install ./build/package/quorvane-pool_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/jobs.sh  # $jobs: $JOBS, else the cores
bash scripts/install-deps.sh
build=build/package
mkdir -p "$build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr \
  > "$build/configure.log" 2>&1 || { cat "$build/configure.log"; exit 1; }
cmake --build "$build" -j "$jobs"
(cd "$build" && cpack -G DEB)
ls -1 "$build"/*.deb
