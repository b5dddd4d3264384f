#!/usr/bin/env bash
# Builds everything and runs every test through CTest, without a display, as many at once as
# $QUARVIK_JOBS (else $CMAKE_BUILD_PARALLEL_LEVEL, else one per core).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUARVIK_BUILD_DIR:-$root/build}"
bash "$root/scripts/build.sh"
cd "$build"
jobs="${QUARVIK_JOBS:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}"
status=0
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" "$@" || status=$?
bash "$root/scripts/skipped-tests.sh" "$build"
exit "$status"
