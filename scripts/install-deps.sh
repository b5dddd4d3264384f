#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the screenshots need, when any is missing;
# with "sanitize", also clang and its sanitizer and fuzzer runtimes (scripts/sanitize.sh).
set -euo pipefail
# (qt6-base-private-dev: the tests queue keys as the window system does.)
packages=(cmake ninja-build g++ qt6-base-dev qt6-base-private-dev libsqlite3-dev libpugixml-dev libgl1-mesa-dev
          xvfb xauth fonts-dejavu-core fonts-liberation qt6-translations-l10n poppler-utils)
[ "${1:-}" = sanitize ] && packages+=(clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
