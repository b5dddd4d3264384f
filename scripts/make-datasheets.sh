#!/usr/bin/env bash
# Writes the data sheet of the sample steel 1.4301, every section chosen, in German and in
# English to docs/, as the program prints it. Builds what it needs first.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUARVIK_BUILD_DIR:-$root/build}"
bash "$root/scripts/build.sh" quarvik_build_data quarvik_make_datasheet >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$build/tools/quarvik_build_data" "$root/data" "$work/data" >/dev/null
mkdir -p "$root/docs"
export QT_QPA_PLATFORM=offscreen
for lang in de:0 en:2; do
  "$build/tools/quarvik_make_datasheet" "$work/data" "$root/data/reports/Report.rpt" 1.4301 "${lang#*:}" \
    "$root/docs/datasheet-1.4301-${lang%%:*}.pdf"
done
