#!/usr/bin/env bash
# Says which test functions of the last CTest run in the build folder given did not run, and why:
# CTest itself names only the programs it shows as skipped.
set -euo pipefail
log="$1/Testing/Temporary/LastTest.log"
[ -f "$log" ] || exit 0
skipped=$(grep -h '^SKIP   : ' "$log" | sed 's/^SKIP   : //' | sort -u || true)
if [ -z "$skipped" ]; then
  echo "Every test function ran."
else
  echo "Test functions that did not run here:"
  sed 's/^/  /' <<<"$skipped"
fi
