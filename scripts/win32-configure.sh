# shellcheck shell=bash
# Sourced by the scripts that build for Windows. win32_configure SOURCE BUILD TYPE [ARGS...]
# configures BUILD from the tree at SOURCE as the 32-bit Windows cross build (mingw-w64
# i686, Ninja) in the configuration TYPE, with any further cmake arguments. The toolchain
# file is SOURCE's own, so an older commit's tree is built with the toolchain it came with.
win32_configure() {
  local source=$1 build=$2 type=$3 toolchain; shift 3
  toolchain="$(cd "$source" && pwd)/cmake/mingw-i686.cmake" || return 1
  cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$type" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" "$@"
}
