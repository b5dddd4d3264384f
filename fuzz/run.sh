#!/usr/bin/env bash
# Runs every fuzz target of a sanitizer build for some seconds each, on its seed corpus.
# Usage: fuzz/run.sh <sanitizer build folder> [seconds per target]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
build="$(cd "$1" && pwd)"
seconds="${2:-30}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
for target in "$build"/fuzz/fuzz_*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  name="$(basename "$target")"
  corpus="$work/$name"
  mkdir -p "$corpus"
  # Seeds: the target's own cases, and the files of data/ and the tests its reader takes.
  [ -d "$here/corpus/$name" ] && cp -r "$here/corpus/$name/." "$corpus/"
  case "$name" in
    fuzz_languagetable) cp "$root"/data/languages/*.txt "$corpus/" ;;
    fuzz_report) cp "$root"/data/reports/*.rpt "$corpus/" ;;
    fuzz_statements) find "$root/data/schema" "$root/tests" -name '*.sql' -size -4k -exec cp {} "$corpus/" \; ;;
  esac
  echo "== $name ($seconds s)"
  mkdir -p "$build/fuzz-artifacts"
  if ! (cd "$work" && QT_QPA_PLATFORM=offscreen "$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2560 \
          -artifact_prefix="$build/fuzz-artifacts/$name-" \
          -print_final_stats=1 "$corpus" >"$work/$name.log" 2>&1); then
    tail -n 60 "$work/$name.log"
    echo "fuzz: $name failed; the input that failed is kept in $build/fuzz-artifacts/"
    status=1
  else
    grep -E "stat::number_of_executed_units|stat::average_exec_per_sec" "$work/$name.log" | tr '\n' ' '; echo
  fi
done
exit $status
