#!/usr/bin/env bash
# Sourced by the benchmarks that compare with an earlier commit: bench_base_build ROOT COMMIT
# builds that commit's player and library once, from its own files outside the worktree, and
# sets base_sha (its short name) and base_dir (the build is in base_dir/build/bin).
# shellcheck source=win32-configure.sh
. "$(dirname "${BASH_SOURCE[0]}")/win32-configure.sh"
bench_base_build() {
  local root=$1
  base_sha=$(git -C "$root" rev-parse --short "$2")
  base_dir=/tmp/sorane-bench-base-$base_sha
  if [ ! -f "$base_dir/build/bin/Sorane.exe" ] || [ ! -f "$base_dir/build/bin/VBMP3.dll" ]; then
    echo "building the base $base_sha in $base_dir ..." >&2
    rm -rf "$base_dir"; mkdir -p "$base_dir/src"
    git -C "$root" archive "$base_sha" | tar -x -C "$base_dir/src"
    win32_configure "$base_dir/src" "$base_dir/build" RelWithDebInfo \
      -DSORANE_GTEST_SOURCE=/nonexistent >/dev/null 2>&1
    cmake --build "$base_dir/build" --target Sorane VBMP3 >/dev/null
  fi
}
