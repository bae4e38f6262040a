#!/usr/bin/env bash
# Benchmark of VBMP3.dll (not a test): on one 10-minute 320 kbps file, measured in one run,
#  - decoding speed of our library (ACM under Wine, no sound) against mpg123 decoding the
#    same file natively, in times real time;
#  - CPU seconds per minute of playback through the library (waveOut to a null sink);
#  - peak memory while it plays.
#   scripts/bench-decoder.sh            plays the first BENCH_PLAY_SECONDS (60) of the file
#   BENCH_PLAY_SECONDS=600 scripts/bench-decoder.sh    plays all of it
# Uses the Windows build in build/win32 (built here if it is missing).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=win32-configure.sh
. "$root/scripts/win32-configure.sh"
build=${BENCH_BUILD:-$root/build/win32}
play_seconds=${BENCH_PLAY_SECONDS:-60}
probe="$build/bin/vbmp3_probe.exe"
if [ ! -f "$probe" ] || [ ! -f "$build/bin/VBMP3.dll" ]; then
  win32_configure "$root" "$build" RelWithDebInfo >/dev/null
  cmake --build "$build" --target VBMP3 vbmp3_probe >/dev/null
fi

media="$root/build/bench-media"
file="$media/ten-minutes-320.mp3"
if [ ! -f "$file" ]; then
  mkdir -p "$media"
  echo "bench: encoding a 10-minute 320 kbps file (once)" >&2
  sox -q -n -r 44100 -c 2 -b 16 "$media/src.wav" synth 600 pinknoise vol 0.3 synth 600 sine mix 220-880 vol 0.5
  lame --quiet -b 320 "$media/src.wav" "$file"
  rm -f "$media/src.wav"
fi

# shellcheck source=wine-env.sh
. "$root/scripts/wine-env.sh"
export WINE_ENV_PREFIX_CACHE=${WINE_ENV_PREFIX_CACHE:-$root/build/wine-prefix-cache}
envdir=$(mktemp -d /tmp/vbmp3-bench.XXXXXX)
trap 'wine_env_stop >/dev/null 2>&1; rm -rf "$envdir"' EXIT
wine_env_start "$envdir" 2>"$envdir/start.log" || { cat "$envdir/start.log" >&2; exit 1; }
winfile=$(wine_env_winpath "$file")
field() { sed -n "s/.*\b$1=\([^ ]*\).*/\1/p" <<<"$2" | tail -1; }

ours=$(wine "$probe" decode "$winfile" 2>/dev/null | tr -d '\r')
audio_ms=$(field audio_ms "$ours")
ours_wall=$(field wall_ms "$ours")
ref_wall=$( { /usr/bin/time -f '%e' mpg123 -q -s "$file" >/dev/null; } 2>&1 | tail -1)
played=$(wine "$probe" play "$winfile" "$play_seconds" 2>/dev/null | tr -d '\r' | grep '^end ')

awk -v audio="$audio_ms" -v ours="$ours_wall" -v ref="$ref_wall" -v bytes="$(stat -c %s "$file")" \
    -v ms="$(field ms "$played")" -v cpu="$(field cpu_ms "$played")" -v base="$(field base_ws_kb "$played")" \
    -v sms="$(field steady_ms "$played")" -v scpu="$(field steady_cpu_ms "$played")" \
    -v ws="$(field peak_ws_kb "$played")" -v priv="$(field peak_private_kb "$played")" 'BEGIN {
  printf "file: %.0f s of 320 kbps MPEG-1 stereo at 44.1 kHz, %.1f MB\n", audio / 1000, bytes / 1048576
  printf "%-36s %14s %14s\n", "", "VBMP3.dll", "mpg123"
  printf "%-36s %13.0fx %13.0fx\n", "decoding speed (times real time)", audio / ours, audio / 1000 / ref
  printf "%-36s %12.1f s %12.2f s\n", "time to decode the whole file", ours / 1000, ref
  printf "%-36s %12.2f s\n", "CPU per minute of playback", cpu / 1000 / (ms / 60000)
  if (sms > 0) printf "%-36s %12.2f s\n", "  after the first 3 s (device open)", scpu / 1000 / (sms / 60000)
  printf "%-36s %11.1f MB   (over %.0f s of playing)\n", "peak working set while playing", ws / 1024, ms / 1000
  printf "%-36s %11.1f MB\n", "  of which before opening the file", base / 1024
  printf "%-36s %11.1f MB\n", "peak private bytes while playing", priv / 1024
}'
echo "(VBMP3.dll: 32-bit, the system's ACM codec under Wine; mpg123: the distribution's native build)"
