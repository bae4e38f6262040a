#!/usr/bin/env bash
# Figures for the playlist with real list boxes under Wine; a benchmark, not a test.
# Reading a 32,767-line list file whose files all exist, writing it, a drop of 32,767 files
# and removing every other entry of a full playlist, each beside the floor measured in the
# same run: reading the file and testing every path for existence, with no list at all.
#
#   scripts/bench-playlist.sh [build-dir]        (default: build/pl-win32)
#
# Uses the Wine environment of the calling shell when WINE_ENV_DIR is set, else starts one.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(dirname "$here")
build=${1:-$root/build/pl-win32}
tracks=32767
# shellcheck source=win32-configure.sh
. "$here/win32-configure.sh"

if [ ! -f "$build/build.ninja" ]; then
  win32_configure "$root" "$build" RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target playlist_bench >/dev/null

# shellcheck source=wine-env.sh
. "$here/wine-env.sh"
export WINE_ENV_PREFIX_CACHE=${WINE_ENV_PREFIX_CACHE:-$root/build/wine-prefix-cache}
work=$(mktemp -d /tmp/sorane-plbench.XXXXXX)
wine_env_attach_or_start "$work/env"
cleanup() {
  wine_env_stop_if_started
  rm -rf "$work"
}
trap cleanup EXIT

# On drive C: of the prefix, where the directory search is faster than on Z:. The track
# files are made here rather than by the program, since Wine looks a new name up by reading
# the whole folder and creating 32,767 files through it takes minutes.
data="$WINEPREFIX/drive_c/sorane-plbench.$$"
cleanup_data() { rm -rf "$data"; cleanup; }
trap cleanup_data EXIT
mkdir -p "$data/tracks"
awk -v n="$tracks" 'BEGIN { for (i = 0; i < n; i++)
    printf "%s%05d.mp3\n", (i % 3 == 0 ? "表示 ソフト " : "Artist - Title "), i }' |
  (cd "$data/tracks" && xargs -d '\n' touch)

wine "$build/bin/playlist_bench.exe" "C:\\sorane-plbench.$$"
