#!/usr/bin/env bash
# Fuzzes the MP3 reading of VBMP3.dll (libFuzzer with address and undefined-behaviour
# sanitizers) for a bounded time, starting from the committed corpus tests/decoder/corpus.
#   scripts/fuzz-decoder.sh [SECONDS=60] [FUZZER]
# Without FUZZER it builds one with clang in build/dec-fuzz. New inputs stay in a temporary
# folder; a crashing input is kept in build/dec-fuzz/crashes/ and the script fails.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-60}
fuzzer=${2:-}
if [ -z "$fuzzer" ]; then
  build="$root/build/dec-fuzz"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DSORANE_FUZZ=ON >/dev/null
  cmake --build "$build" --target vbmp3_fuzz >/dev/null
  fuzzer="$build/bin/vbmp3_fuzz"
fi
crashes="$(dirname "$fuzzer")/../crashes"
work=$(mktemp -d /tmp/vbmp3-fuzz.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/corpus" "$crashes"
cp "$root"/tests/decoder/corpus/* "$work/corpus/"
echo "fuzz-decoder: $seconds s from $(find "$work/corpus" -mindepth 1 -maxdepth 1 -not -name ".*" | wc -l) seeds"
status=0
"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
  -artifact_prefix="$crashes/" -print_final_stats=1 "$work/corpus" >"$work/log" 2>&1 || status=$?
grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY' "$work/log" || true
if [ "$status" != 0 ]; then
  tail -n 60 "$work/log"
  echo "fuzz-decoder: failed (exit $status); the input is in $crashes/"
  exit "$status"
fi
echo "fuzz-decoder: no crash, no sanitizer report"
