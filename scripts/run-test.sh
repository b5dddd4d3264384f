#!/usr/bin/env bash
# Runs one Qt Test program for CTest (quarvik_test). Its output and exit code pass through, except
# that a run that passed but skipped a test function (a "SKIP   :" line) ends with 77, which CTest
# shows as skipped, never as passed (SKIP_RETURN_CODE).
# Where every test must run (QUARVIK_TESTS_MUST_RUN=1, as in CI) such a skip fails the run instead,
# unless the function is named in QUARVIK_ALLOWED_SKIPS (Class::function, separated by spaces).
set -uo pipefail
log="$(mktemp)"
# Each test program gets a temporary folder of its own, which also holds the private folder of the
# programs it starts (XDG_CACHE_HOME): a test run never touches the machine's temporary folder or
# the user's cache.
scratch="$(mktemp -d)"
trap 'rm -f "$log"; rm -rf "$scratch"' EXIT
export TMPDIR="$scratch" XDG_CACHE_HOME="$scratch/cache"
"$@" 2>&1 | tee "$log"
rc=${PIPESTATUS[0]}
# Qt Test ends with the number of failed functions: 77 failures are failures too.
if [ "$rc" -ne 0 ]; then
  [ "$rc" -eq 77 ] && exit 1
  exit "$rc"
fi
skipped=$(sed -n 's/^SKIP   : \([^(]*\)(.*/\1/p' "$log" | sort -u)
[ -z "$skipped" ] && exit 0
if [ "${QUARVIK_TESTS_MUST_RUN:-0}" = 1 ]; then
  refused=()
  for name in $skipped; do
    case " ${QUARVIK_ALLOWED_SKIPS:-} " in
      *" $name "*) ;;
      *) refused+=("$name") ;;
    esac
  done
  if [ ${#refused[@]} -gt 0 ]; then
    echo "FAIL!  : skipped where every test must run (QUARVIK_TESTS_MUST_RUN=1): ${refused[*]}"
    exit 1
  fi
fi
exit 77
