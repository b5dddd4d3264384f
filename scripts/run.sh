#!/usr/bin/env bash
# Builds the program and the sample data folder, then starts the program on it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUARVIK_BUILD_DIR:-$root/build}"
# Only the program and the data-folder builder: the tests and benchmarks are for ./scripts/test.sh.
bash "$root/scripts/build.sh" Quarvik_2010 quarvik_build_data
data="$build/sample-data"
# The databases are made anew from data/ on every run; the user's settings and own language
# texts of an earlier run are kept.
keep="$(mktemp -d)"
trap 'rm -rf "$keep"' EXIT
for f in Quarv2010.ini Daten/ownlanguage.txt; do
  if [ -f "$data/$f" ]; then mkdir -p "$keep/$(dirname "$f")"; cp "$data/$f" "$keep/$f"; fi
done
"$build/tools/quarvik_build_data" "$root/data" "$data" >/dev/null
cp -r "$keep/." "$data/"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display is available: start this command inside a desktop session (or under xvfb-run)." >&2
  exit 1
fi
export QUARVIK_DATA_FOLDER="$data/"
"$build/app/Quarvik_2010" "$@"
