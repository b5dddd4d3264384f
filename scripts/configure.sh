#!/usr/bin/env bash
# configure.sh BUILD-DIR CMAKE-ARGS...: configures BUILD-DIR (Ninja) from the repository, unless it
# is configured already with each -DQUARVIK_...=VALUE and -DCMAKE_BUILD_TYPE=VALUE given: a folder
# configured another way (an older build/ without QUARVIK_WERROR) is configured again, while an
# unchanged one is left alone, so that a build starts at once. Warnings are always errors here.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"
shift
args=(-DQUARVIK_WERROR=ON "$@")
configure=0
[ -f "$build/build.ninja" ] && [ -f "$build/CMakeCache.txt" ] || configure=1
for arg in "${args[@]}"; do
  if [ "$configure" -eq 0 ] && [[ "$arg" =~ ^-D(QUARVIK_[A-Z_]+|CMAKE_BUILD_TYPE)=(.*)$ ]]; then
    grep -qxF -e "${BASH_REMATCH[1]}:BOOL=${BASH_REMATCH[2]}" -e "${BASH_REMATCH[1]}:STRING=${BASH_REMATCH[2]}" \
      "$build/CMakeCache.txt" || configure=1
  fi
done
[ "$configure" -eq 1 ] || exit 0
cmake -S "$root" -B "$build" -G Ninja "${args[@]}" >/dev/null
