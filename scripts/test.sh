#!/usr/bin/env bash
# Builds everything and runs every test: native unit tests (under the address and
# undefined-behaviour sanitizers, with a short fuzz run), then the Windows unit tests and the
# end-to-end tests under Wine. Installs what is missing first (scripts/setup.sh).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
jobs=$(nproc)

bash scripts/setup.sh

cmake -S . -B build/native -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DSORANE_SANITIZE=ON -DSORANE_FUZZ=ON
cmake --build build/native -j "$jobs"
cmake -S . -B build/win32 -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake
cmake --build build/win32 -j "$jobs"

# One Wine environment for the Windows unit tests; the end-to-end tests start their own
# from the booted prefix kept here, so only the first run pays for a prefix boot.
. scripts/wine-env.sh
export WINE_ENV_PREFIX_CACHE="$root/build/wine-prefix-cache"
rm -rf "$root/build/wine-env"
wine_env_start "$root/build/wine-env"
trap wine_env_stop EXIT

status=0
ctest --test-dir build/native --output-on-failure -j "$jobs" || status=1
# Each end-to-end test has its own display and sound sink, so they can run side by side.
ctest --test-dir build/win32 --output-on-failure -j "$(( jobs > 3 ? 3 : jobs ))" || status=1
exit $status
