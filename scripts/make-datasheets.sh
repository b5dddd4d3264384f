#!/usr/bin/env bash
# Writes the data sheets of the sample steels 1.4301, 1.7225 (42CrMo4), 1.0503 (C45), 1.2379
# (X153CrMoV12), 1.4571 and 1.0577 (S355J2), every section chosen, in German, French and English to
# docs/, as the program prints them. Builds what it needs first.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUARVIK_BUILD_DIR:-$root/build}"
bash "$root/scripts/build.sh" quarvik_build_data quarvik_make_datasheet >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$build/tools/quarvik_build_data" "$root/data" "$work/data" >/dev/null
mkdir -p "$root/docs"
export QT_QPA_PLATFORM=offscreen
for steel in 1.4301 1.7225 1.0503 1.2379 1.4571 1.0577; do
  for lang in de:0 fr:1 en:2; do
    "$build/tools/quarvik_make_datasheet" "$work/data" "$root/data/reports/Report.rpt" "$steel" "${lang#*:}" \
      "$root/docs/datasheet-$steel-${lang%%:*}.pdf"
  done
done
