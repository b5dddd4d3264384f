#!/usr/bin/env bash
# Configures and builds into build/ (or $QUARVIK_BUILD_DIR) after installing what is missing.
# Without arguments everything is built; arguments name the targets to build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUARVIK_BUILD_DIR:-$root/build}"
bash "$root/scripts/install-deps.sh"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$build" -j "$(nproc)" "${targets[@]}"
