#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (clang) into a folder of
# its own and runs every test there; the first report of either stops the test it occurs in. Then
# runs each fuzz target for FUZZ_SECONDS seconds (30 unless set; 0 skips the fuzzing).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUARVIK_SANITIZE_BUILD_DIR:-$root/build-sanitize}"
seconds="${FUZZ_SECONDS:-30}"
bash "$root/scripts/install-deps.sh" sanitize
bash "$root/scripts/configure.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DQUARVIK_SANITIZE=ON
jobs="${QUARVIK_JOBS:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}"
cmake --build "$build" -j "$jobs"

# Leaks inside Qt's and fontconfig's own caches are theirs; ours are reported.
export LSAN_OPTIONS="suppressions=$root/scripts/sanitize-leaks.supp:print_suppressions=0"
export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# The sanitizer's allocator keeps freed memory in its own pools: the tests of memory going back to
# the system may skip here (scripts/allowed-skips, condition "sanitizer").
export QUARVIK_SANITIZER=1
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")
bash "$root/scripts/skipped-tests.sh" "$build"

[ "$seconds" -gt 0 ] || exit 0
bash "$root/fuzz/run.sh" "$build" "$seconds"
