#!/usr/bin/env bash
# VBMP3.dll's sound, in a Wine environment of this test's own (its own null sink, so that
# nothing else is heard): a track reaches the sink; a device lost while playing ends
# playback; with no wave device a track still opens and runs for its length.
#   sound-test.sh PROBE_EXE TEST_DIR      (TEST_DIR holds media/ from make-media.sh)
set -uo pipefail
probe=${1:?usage: sound-test.sh PROBE_EXE TEST_DIR}
testdir=${2:?usage: sound-test.sh PROBE_EXE TEST_DIR}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
. "$root/scripts/wine-env.sh"

# A booted prefix, copied in ~1 s instead of a new boot: the suite's own when it has one.
export WINE_ENV_PREFIX_CACHE=${WINE_ENV_PREFIX_CACHE:-$testdir/prefix-cache}
envdir=$(mktemp -d /tmp/vbmp3-sound.XXXXXX)
cleanup() { wine_env_stop >/dev/null 2>&1; rm -rf "$envdir"; }
trap cleanup EXIT
wine_env_start "$envdir" 2>"$envdir/start.log" || { cat "$envdir/start.log" >&2; exit 1; }
cd "$testdir" || exit 1

failures=0 passes=0
check() {  # check NAME CONDITION...
  local name=$1; shift
  if "$@"; then echo "ok   $name"; passes=$((passes + 1)); else echo "FAIL $name"; failures=$((failures + 1)); fi
}
field() { sed -n "s/.*\b$1=\([^ ]*\).*/\1/p" <<<"$2" | tail -1; }
between() { awk -v v="$1" -v lo="$2" -v hi="$3" 'BEGIN { exit !(v >= lo && v <= hi) }'; }
above() { awk -v v="$1" -v lo="$2" 'BEGIN { exit !(v > lo) }'; }

# 1. Sound at the null sink: a 2.99-second tone at -6 dBFS.
wine_env_capture_start "$envdir/cap.raw" || exit 1
out=$(wine "$probe" play 'media\cbr128b.mp3' 2>/dev/null | tr -d '\r')
wine_env_capture_stop 0.7
level=$(wine_env_audio_level "$envdir/cap.raw")
echo "played: $(tail -1 <<<"$out")"
echo "captured: $level"
check "opens" grep -q '^open=1 total=2 ' <<<"$out"
check "ends by itself" [ "$(field state "$out")" = 0 ]
check "lasts its length (ms)" between "$(field ms "$out")" 2800 9000
check "elapsed reaches 2 s" [ "$(field maxpos "$out")" = 2 ]
check "sound reached the sink (s)" between "$(field sound_s "$level")" 2.5 3.6
check "at the level decoded (dBFS)" above "$(field peak_db "$level")" -12

# 2. The device lost while a track plays: the sound server goes away.
wine_env_bg lost wine "$probe" play 'media\long.mp3'
wine_env_wait_log "$WINE_ENV_DIR/log/lost.log" '^playing' 30 || failures=$((failures + 1))
sleep 1.5
wine_env_kill pulseaudio
for _ in $(seq 150); do grep -q '^end ' "$WINE_ENV_DIR/log/lost.log" && break; sleep 0.1; done
out=$(tr -d '\r' <"$WINE_ENV_DIR/log/lost.log")
echo "device lost: $(grep '^end ' <<<"$out")"
check "a lost device ends playback" grep -q '^end .*state=0' <<<"$out"
check "before the track would have ended (ms)" between "$(field ms "$out")" 1000 7900
wine_env_kill lost

# 3. No wave device at all: the track opens, and a silent clock runs it for its length.
wine reg add 'HKCU\Software\Wine\Drivers' /v Audio /t REG_SZ /d '' /f >/dev/null 2>&1
out=$(wine "$probe" play 'media\cbr128b.mp3' 2>/dev/null | tr -d '\r')
echo "no device: $(tail -1 <<<"$out")"
check "opens without a device" grep -q '^open=1 total=2 ' <<<"$out"
check "runs for its length without a device (ms)" between "$(field ms "$out")" 2900 6000
check "elapsed runs without a device" [ "$(field maxpos "$out")" = 2 ]

echo "$passes passed, $failures failed"
[ "$failures" = 0 ]
