#!/usr/bin/env bash
# Benchmark (not a test): the silence between the end of one track's sound and the start of
# the next when the player moves on by itself, measured in the sound that reaches the null
# sink. The playlist holds BENCH_TRACKS (8) short sine tones of different pitches, with no
# silence in them; the player plays it BENCH_ROUNDS (2) times round from one press of Play.
#
# The monitor looks every 500 ms, so a gap is up to one tick of waiting plus what starting
# the next track costs. The tones last 2 s + k/16 s, so their ends fall at every phase of
# the tick and the worst gap shows the whole tick; BENCH_STEP=0 makes them all 2 s long.
#   scripts/bench-gap.sh                      the Windows build in build/win32
#   BENCH_BUILD=build/other scripts/bench-gap.sh
#   BENCH_TRACKS=16 BENCH_STEP=0.03125 scripts/bench-gap.sh     the tick sampled more finely
# Prints every gap, then the median, the worst and the least.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=win32-configure.sh
. "$root/scripts/win32-configure.sh"
build=$(cd "$root" && readlink -m "${BENCH_BUILD:-build/win32}")
tracks=${BENCH_TRACKS:-8}
rounds=${BENCH_ROUNDS:-2}
step=${BENCH_STEP:-0.0625}
if [ ! -f "$build/bin/Sorane.exe" ] || [ ! -f "$build/bin/VBMP3.dll" ] || [ ! -f "$build/bin/sorane_probe.exe" ]; then
  win32_configure "$root" "$build" RelWithDebInfo >/dev/null
  cmake --build "$build" --target Sorane VBMP3 sorane_probe >/dev/null
fi

export SORANE_SOURCE_DIR=$root SORANE_BIN_DIR=$build/bin
# shellcheck source=../tests/e2e/lib.sh
. "$root/tests/e2e/lib.sh"
set -e
export WINE_ENV_PREFIX_CACHE=${WINE_ENV_PREFIX_CACHE:-$root/build/wine-prefix-cache}
E2E_WORK=$(mktemp -d /tmp/sorane-bench-gap.XXXXXX)
# BENCH_KEEP=1 keeps the capture and the logs for a closer look.
trap 'wine_env_stop >/dev/null 2>&1; if [ "${BENCH_KEEP:-0}" = 1 ]; then echo "kept $E2E_WORK"; else rm -rf "$E2E_WORK"; fi' EXIT
wine_env_start "$E2E_WORK/env" >"$E2E_WORK/start.log" 2>&1 || { cat "$E2E_WORK/start.log" >&2; exit 1; }
APP_DIR="$E2E_WORK/app"
PROBE="$SORANE_BIN_DIR/sorane_probe.exe"
e2e_install_app "$APP_DIR"

media="$root/build/bench-media/gap"
mkdir -p "$media"
files=() pitches=() total=0
for ((k = 0; k < tracks; k++)); do
  seconds=$(awk -v k=$k -v s="$step" 'BEGIN { printf "%.4f", 2 + k * s }')
  hz=$((330 + 90 * k))
  f="$media/tone-$k-$seconds-$hz.mp3"
  [ -f "$f" ] || make_track "$f" "$seconds" "$hz" "Tone $k"
  files+=("$f"); pitches+=("$hz")
  total=$(awk -v t="$total" -v s="$seconds" 'BEGIN { print t + s }')
done
write_list "$APP_DIR/Sorane.lst" "${files[@]}"

app_start sorane >/dev/null || { echo "bench: the player did not start" >&2; exit 1; }
capture="$E2E_WORK/gap.raw"
wine_env_capture_start "$capture"
probe click main play >/dev/null
# Each track takes its length and at most a tick and a little more to follow.
sleep "$(awk -v t="$total" -v n="$tracks" -v r="$rounds" 'BEGIN { print t * r + n * r * 0.7 + 1 }')"
probe click main stop >/dev/null
wine_env_capture_stop 1

# A stretch of sound can break inside a track when the sound server runs dry for a moment
# (a few ms, seen now and then under Wine). Such a break is told from a gap between tracks by
# its shortness (under 15 ms) or by the same pitch on both sides; it is counted apart.
audio_segments "$capture" >"$E2E_WORK/segments"
echo "playlist: $tracks tones of $(awk -v s="$step" -v n="$tracks" 'BEGIN { printf "%.3f to %.3f s", 2, 2 + (n - 1) * s }'), played $rounds times round"
awk -v n="$tracks" -v plays=$((tracks * rounds)) -v pitches="${pitches[*]}" '
  function tone(hz,   i, d, best, k) {
    for (i = 1; i <= n; i++) { d = p[i] - hz; d = d < 0 ? -d : d; if (i == 1 || d < best) { best = d; k = i - 1 } }
    return k
  }
  BEGIN { split(pitches, p, " ") }
  {  # first pass: stretches parted by less than 15 ms are one
    len = $2 - $1
    if (m > 0 && $1 - e[m] < 0.015) { breaks++; longest = longest > ($1 - e[m]) ? longest : $1 - e[m]
      w[m] += len; hzsum[m] += $3 * len; e[m] = $2; next }
    m++; b[m] = $1; e[m] = $2; w[m] = len; hzsum[m] = $3 * len
  }
  END {
    for (i = 1; i <= m; i++) k[i] = tone(hzsum[i] / w[i])
    plays_seen = 0
    for (i = 1; i <= m; i++) {
      if (plays_seen > 0 && k[i] == last_k) {  # the same tone goes on: a break, not a gap
        breaks++; d = b[i] - last_end; longest = longest > d ? longest : d; last_end = e[i]; continue
      }
      if (plays_seen > 0) {
        gaps++; g[gaps] = (b[i] - last_end) * 1000
        printf "gap %2d  tone %d -> %d  %6.1f ms%s\n", gaps, last_k, k[i], g[gaps], k[i] == (last_k + 1) % n ? "" : "  (not the next tone)"
      }
      plays_seen++; last_k = k[i]; last_end = e[i]
      if (plays_seen == plays) break
    }
    if (plays_seen != plays) printf "bench: %d plays heard where %d were due\n", plays_seen, plays > "/dev/stderr"
    if (breaks) printf "breaks inside tracks: %d, the longest %.1f ms (not counted as gaps)\n", breaks, longest * 1000
    if (gaps < 1) { print "no gaps measured"; exit 1 }
    for (i = 1; i <= gaps; i++) for (j = i + 1; j <= gaps; j++) if (g[j] < g[i]) { t = g[i]; g[i] = g[j]; g[j] = t }
    median = (gaps % 2) ? g[(gaps + 1) / 2] : (g[gaps / 2] + g[gaps / 2 + 1]) / 2
    printf "gaps: %d   median %.0f ms   worst %.0f ms   least %.0f ms   (one tick: 500 ms)\n", gaps, median, g[gaps], g[1]
  }' "$E2E_WORK/segments"
