#!/usr/bin/env bash
# Installs everything a fresh Debian 12 machine needs to build Sorane, cross-compile it for
# 32-bit Windows and test it under Wine. Idempotent: a second run installs nothing.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=wine-env.sh
. "$here/wine-env.sh"

# Build tools beside the Wine stack that wine-env.sh knows about.
BUILD_PKGS=(cmake ninja-build g++ make googletest clang libclang-rt-14-dev git ca-certificates
            zip unzip zlib1g-dev    # the release package; PNG in the file icon
            shellcheck)             # scripts/test.sh lints the shell scripts

sudo_() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }

missing=()
for p in "${BUILD_PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  echo "setup: installing ${missing[*]}" >&2
  sudo_ apt-get install -y -q --no-install-recommends "${missing[@]}" ||
    { sudo_ apt-get update -q && sudo_ apt-get install -y -q --no-install-recommends "${missing[@]}"; }
fi
if [ "$(id -u)" = 0 ]; then wine_env_install; else sudo bash -c ". '$here/wine-env.sh' && wine_env_install"; fi
