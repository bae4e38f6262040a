#!/usr/bin/env bash
# Builds everything and runs every test: native unit tests (under the address and
# undefined-behaviour sanitizers, with a short fuzz run), then the Windows unit tests and the
# end-to-end tests under Wine. Installs what is missing first (scripts/setup.sh).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
jobs=$(nproc)
# shellcheck source=win32-configure.sh
. "$root/scripts/win32-configure.sh"

bash scripts/setup.sh

# The shell scripts first: a finding fails the run before anything is built.
shellcheck scripts/*.sh tests/e2e/*.sh

cmake -S . -B build/native -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DSORANE_SANITIZE=ON -DSORANE_FUZZ=ON
cmake --build build/native -j "$jobs"
win32_configure . build/win32 RelWithDebInfo
cmake --build build/win32 -j "$jobs"
# The release package, which the end-to-end tests unpack and run; then the same package
# from a copy of the sources in another folder, built later: it must be the same bytes.
bash scripts/release.sh
copy=$(mktemp -d "${TMPDIR:-/tmp}/sorane-release.XXXXXX")
tar -C "$root" --exclude=./build --exclude=./.git -cf - . | tar -C "$copy" -xf -
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || echo 315532800) \
  bash "$copy/scripts/release.sh" >"$copy.log" 2>&1 || { cat "$copy.log"; exit 1; }
version=$(cat build/release/version.txt)
status=0
if cmp "build/release/Sorane-$version-win32.zip" "$copy/build/release/Sorane-$version-win32.zip"; then
  echo "release: built twice, in two folders, byte for byte the same"
  rm -rf "$copy" "$copy.log"
else
  echo "release: FAILED, the package built in $copy differs from build/release's" >&2
  status=1
fi

# One Wine environment for the Windows unit tests; the end-to-end tests start their own
# from the booted prefix kept here, so only the first run pays for a prefix boot.
# shellcheck source=wine-env.sh
. scripts/wine-env.sh
export WINE_ENV_PREFIX_CACHE="$root/build/wine-prefix-cache"
rm -rf "$root/build/wine-env"
wine_env_start "$root/build/wine-env"
trap wine_env_stop EXIT

ctest --test-dir build/native --output-on-failure -j "$jobs" || status=1
# Each end-to-end test has its own display and sound sink, so they can run side by side.
ctest --test-dir build/win32 --output-on-failure -j "$(( jobs > 3 ? 3 : jobs ))" || status=1
exit $status
