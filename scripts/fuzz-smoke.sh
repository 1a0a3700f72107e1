#!/usr/bin/env bash
# Keeps the fuzz targets building and passing: a clang build with QV_FUZZ=ON in
# build/fuzz, then every target for a few seconds (about half a minute in all).
# Fails on any crash, sanitizer report, timeout or failed check.
set -euo pipefail
cd "$(dirname "$0")/.."
QV_FUZZ_BUILD=build/fuzz bash scripts/fuzz.sh all "${FUZZ_SMOKE_SECONDS:-4}"
echo "Every fuzz target ran without a crash."
