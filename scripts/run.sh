#!/usr/bin/env bash
# Builds the program and the sample data folder, then starts the program on it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUARVIK_BUILD_DIR:-$root/build}"
bash "$root/scripts/build.sh"
data="$build/sample-data"
if [ -x "$build/tools/quarvik_build_data" ]; then
  "$build/tools/quarvik_build_data" "$root/data" "$data" >/dev/null
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display is available: start this command inside a desktop session (or under xvfb-run)." >&2
  exit 1
fi
export QUARVIK_DATA_FOLDER="$data/"
exec "$build/app/Quarvik_2010" "$@"
