#!/usr/bin/env bash
# Configures and builds into build/ (or $QUARVIK_BUILD_DIR) after installing what is missing, as
# the build type $QUARVIK_BUILD_TYPE (RelWithDebInfo unless set), warnings as errors.
# Without arguments everything is built; arguments name the targets to build. As many jobs at once
# as $QUARVIK_JOBS (else CMake's own $CMAKE_BUILD_PARALLEL_LEVEL, else one per core).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUARVIK_BUILD_DIR:-$root/build}"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/configure.sh" "$build" -DCMAKE_BUILD_TYPE="${QUARVIK_BUILD_TYPE:-RelWithDebInfo}"
targets=()
for t in "$@"; do targets+=(--target "$t"); done
jobs="${QUARVIK_JOBS:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}"
cmake --build "$build" -j "$jobs" "${targets[@]}"
