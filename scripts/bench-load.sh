#!/usr/bin/env bash
# Benchmark (not a test): gaps in the sound while the machine is busy. A 65 s tone plays
# for 60 s in the player (as it is now, and at a base commit), in a minimal waveOut
# player and, for reference, in a native client of the sound server (paplay), while other
# Wine programs start one after another in the same Wine session and
# CPU-bound processes run; the sound at the null sink is captured and every stretch of
# silence longer than 5 ms inside it is a gap. Then, without load, the CPU time and private
# memory of 60 s of playback through the library (vbmp3_probe) for the base and now.
#
#   scripts/bench-load.sh
#   BENCH_RUNS=3 BENCH_SECONDS=60 BENCH_CPU_HOGS=15 BENCH_BASE=6dfdcb1 scripts/bench-load.sh
#   BENCH_SUBJECTS="now minimal:4:200:0 minimal:8:100:2 native:100" scripts/bench-load.sh
#     (minimal:BLOCKS:BLOCK_MS:PRIORITY, the ring of the minimal player; native:LATENCY_MS,
#     the same tone played by paplay straight into the sound server, no Wine at all: what
#     the sound path itself does under the load)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=win32-configure.sh
. "$root/scripts/win32-configure.sh"
build=$(cd "$root" && readlink -m "${BENCH_BUILD:-build/win32}")
runs=${BENCH_RUNS:-3}
seconds=${BENCH_SECONDS:-60}
hogs=${BENCH_CPU_HOGS:-$(nproc)}
base_commit=${BENCH_BASE:-6dfdcb1}
subjects=${BENCH_SUBJECTS:-now base minimal:4:200:0 native:100}

if [ ! -f "$build/build.ninja" ]; then
  win32_configure "$root" "$build" RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target Sorane VBMP3 sorane_probe vbmp3_probe start_timer minimal_window minimal_player >/dev/null
# shellcheck source=bench-base.sh
. "$root/scripts/bench-base.sh"
bench_base_build "$root" "$base_commit"

export SORANE_SOURCE_DIR=$root SORANE_BIN_DIR=$build/bin
# shellcheck source=../tests/e2e/lib.sh
. "$root/tests/e2e/lib.sh"
set -e
export WINE_ENV_PREFIX_CACHE=${WINE_ENV_PREFIX_CACHE:-$root/build/wine-prefix-cache}
E2E_WORK=$(mktemp -d /tmp/sorane-bench-load.XXXXXX)
hog_pids=()
stop_load() {
  [ -n "${load_pid:-}" ] && { touch "$E2E_WORK/load.stop"; wait "$load_pid" 2>/dev/null || true; load_pid=; }
  local p; for p in "${hog_pids[@]}"; do kill "$p" 2>/dev/null || true; done; hog_pids=()
}
trap 'stop_load; wine_env_stop >/dev/null 2>&1; if [ "${BENCH_KEEP:-0}" = 1 ]; then echo "kept $E2E_WORK"; else rm -rf "$E2E_WORK"; fi' EXIT
wine_env_start "$E2E_WORK/env" >"$E2E_WORK/start.log" 2>&1 || { cat "$E2E_WORK/start.log" >&2; exit 1; }
PROBE="$SORANE_BIN_DIR/sorane_probe.exe"

media="$root/build/bench-media/load"
mkdir -p "$media"
track="$media/tone-65s-440.mp3"
[ -f "$track" ] || make_track "$track" 65 440 "Tone"
native_wav="$E2E_WORK/tone-${seconds}s.wav"
for who in now base; do
  mkdir -p "$E2E_WORK/$who"
  write_list "$E2E_WORK/$who/Sorane.lst" "$track"
done
cp "$build/bin/Sorane.exe" "$build/bin/VBMP3.dll" "$E2E_WORK/now/"
cp "$base_dir/build/bin/Sorane.exe" "$base_dir/build/bin/VBMP3.dll" "$E2E_WORK/base/"
minimal_exe=$(wine_env_winpath "$build/bin/minimal_window.exe")

start_load() {
  rm -f "$E2E_WORK/load.stop"
  # Other Wine programs, one after another: each starts, shows its window and ends.
  ( while [ ! -e "$E2E_WORK/load.stop" ]; do
      wine "$build/bin/start_timer.exe" "$minimal_exe" 20 >/dev/null 2>&1 || true
    done ) &
  load_pid=$!
  local i
  for ((i = 0; i < hogs; i++)); do ( exec sha1sum /dev/zero ) & hog_pids+=($!); done
}

# gaps FILE.raw  ->  "gaps=N longest_ms=X sound_s=S": stretches of at least 5 ms where no
#   sample of the left channel rises above -50 dBFS, between the first and the last sound
gaps() {
  od -An -v -td2 -w4 "$1" | awk -v rate=44100 'BEGIN { thr = 104; min = int(rate * 0.005) }
    { v = $1; a = v < 0 ? -v : v
      if (a > thr) { if (first == 0) first = NR
        if (quiet >= min && first < NR - quiet) { n++; ms = quiet * 1000 / rate; if (ms > longest) longest = ms }
        quiet = 0; last = NR }
      else quiet++ }
    END { printf "gaps=%d longest_ms=%.1f sound_s=%.1f\n", n, longest, (last - first) / rate }'
}

play_one() {  # play_one SUBJECT CAPTURE
  local subject=$1 capture=$2
  case $subject in
    now|base)
      APP_DIR="$E2E_WORK/$subject"
      app_start player "$APP_DIR/Sorane.exe" >/dev/null || { echo "the player did not start" >&2; return 1; }
      wine_env_capture_start "$capture"
      start_load
      probe click main play >/dev/null
      sleep "$seconds"
      stop_load
      wine_env_capture_stop 0.5
      app_kill player
      ;;
    native:*)
      local latency=${subject#native:}
      # The tone the track holds, as samples: made the way the track was made, before encoding.
      [ -f "$native_wav" ] || sox -q -n -r 44100 -c 2 "$native_wav" synth "$seconds" sine 440 vol 0.5
      wine_env_capture_start "$capture"
      start_load
      paplay --latency-msec="$latency" "$native_wav" || true
      stop_load
      wine_env_capture_stop 0.5
      ;;
    minimal:*)
      IFS=: read -r _ blocks block_ms priority <<<"$subject"
      wine_env_capture_start "$capture"
      start_load
      ( exec wine "$build/bin/minimal_player.exe" "$seconds" "$blocks" "$block_ms" "$priority" ) >/dev/null 2>&1 &
      local player=$!
      wait "$player" || true
      stop_load
      wine_env_capture_stop 0.5
      ;;
  esac
}

echo "sound under load: ${seconds} s a run, $runs runs each; other Wine programs starting one after another and $hogs CPU-bound processes"
for subject in $subjects; do
  line=""
  for ((r = 1; r <= runs; r++)); do
    play_one "$subject" "$E2E_WORK/cap.raw"
    result=$(gaps "$E2E_WORK/cap.raw")
    line+="  [$result]"
    rm -f "$E2E_WORK/cap.raw"
  done
  printf '%-20s%s\n' "$subject" "$line"
done

# Without load: what 60 s of playback costs through the library.
echo "60 s of playback through the library, no load (vbmp3_probe): CPU and private memory"
for who in now base; do
  cp "$build/bin/vbmp3_probe.exe" "$E2E_WORK/$who/"
  out=$( (cd "$E2E_WORK/$who" && wine ./vbmp3_probe.exe play "$(wine_env_winpath "$track")" 60) 2>/dev/null | tr -d '\r' | grep '^end ' || true)
  printf '%-6s %s\n' "$who" "$out"
done
