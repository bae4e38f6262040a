#!/usr/bin/env bash
# Benchmark (not a test): start to main window visible under Wine, for the player as it was
# at a base commit and as it is now, beside a minimal borderless window program with the
# sound and codec libraries loaded, all measured in one run, taking turns. For an empty
# auto-saved list, one of 1,000 existing files and one of 32,767.
#
#   scripts/bench-startup.sh                        base 6dfdcb1, build/win32 for now
#   BENCH_BASE=<commit> BENCH_ROUNDS=15 BENCH_BIG_ROUNDS=3 BENCH_BIG_BASE_ROUNDS=1 scripts/bench-startup.sh
#   BENCH_SCALES="96 192" BENCH_SCALE_BLOCKS=3   the display scales compared (empty list)
#
# Each start is timed by start_timer.exe from CreateProcess to the first visible window of
# the new process, which is then ended at once (so the list and the settings are never
# written). Medians; the ratio is to the minimal program's median of the same run.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=win32-configure.sh
. "$root/scripts/win32-configure.sh"
build=$(cd "$root" && readlink -m "${BENCH_BUILD:-build/win32}")
base_commit=${BENCH_BASE:-6dfdcb1}
rounds=${BENCH_ROUNDS:-15}
big_rounds=${BENCH_BIG_ROUNDS:-3}
big_base_rounds=${BENCH_BIG_BASE_ROUNDS:-1}

if [ ! -f "$build/build.ninja" ]; then
  win32_configure "$root" "$build" RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target Sorane VBMP3 start_timer minimal_window >/dev/null

# shellcheck source=bench-base.sh
. "$root/scripts/bench-base.sh"
bench_base_build "$root" "$base_commit"

# shellcheck source=wine-env.sh
. "$root/scripts/wine-env.sh"
export WINE_ENV_PREFIX_CACHE=${WINE_ENV_PREFIX_CACHE:-$root/build/wine-prefix-cache}
work=$(mktemp -d /tmp/sorane-startbench.XXXXXX)
wine_env_attach_or_start "$work/env"
data_name=sorane-startbench.$$
data="$WINEPREFIX/drive_c/$data_name"
cleanup() {
  wine_env_stop_if_started
  rm -rf "$work" "$data"
}
trap cleanup EXIT

# The tracks lie on drive C: of the prefix and are made here: Wine looks a new name up by
# reading the whole folder, so creating 32,767 files through it would take minutes.
mkdir -p "$data/tracks"
track_names() {
  awk -v n="$1" 'BEGIN { for (i = 0; i < n; i++)
      printf "%s%05d.mp3\n", (i % 3 == 0 ? "表示 ソフト " : "Artist - Title "), i }'
}
track_names 32767 | (cd "$data/tracks" && xargs -d '\n' touch)
write_list() {  # the auto-saved list of the first N tracks: CP932, CR LF, a closing empty line
  track_names "$1" | awk -v dir="C:\\\\$data_name\\\\tracks\\\\" '{ printf "%s%s\r\n", dir, $0 } END { printf "\r\n" }' |
    iconv -f UTF-8 -t CP932 >"$2"
}

for who in base new minimal; do mkdir -p "$work/$who"; done
cp "$base_dir/build/bin/Sorane.exe" "$base_dir/build/bin/VBMP3.dll" "$work/base/"
cp "$build/bin/Sorane.exe" "$build/bin/VBMP3.dll" "$work/new/"
cp "$build/bin/minimal_window.exe" "$work/minimal/"
program() {
  case $1 in minimal) wine_env_winpath "$work/minimal/minimal_window.exe" ;;
             *) wine_env_winpath "$work/$1/Sorane.exe" ;; esac
}
start_ms() { wine "$build/bin/start_timer.exe" "$(program "$1")" 300 2>/dev/null | tr -d '\r'; }
median() { tr ' ' '\n' | grep -E '^[0-9.]+$' | sort -n | awk '{ v[NR] = $1 } END {
  if (NR == 0) { print "-"; exit } print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

declare -A times
measure() {  # measure ENTRIES ROUNDS BASE_ROUNDS
  local n=$1 r who
  for who in base new; do write_list "$n" "$work/$who/Sorane.lst"; done
  for ((r = 0; r < $2; r++)); do
    times[$n,minimal]+=" $(start_ms minimal)"
    if [ "$r" -lt "$3" ]; then times[$n,base]+=" $(start_ms base)"; fi
    times[$n,new]+=" $(start_ms new)"
  done
}
start_ms minimal >/dev/null  # the first start of a run pays for warming Wine up
measure 0 "$rounds" "$rounds"
measure 1000 "$rounds" "$rounds"
measure 32767 "$big_rounds" "$big_base_rounds"

echo "start to main window visible under Wine, median ms (base $base_sha against now; $rounds rounds, $big_rounds for 32,767 with $big_base_rounds of the base)"
printf '%-22s %10s %10s %10s %10s %10s   %s\n' "auto-saved list" "base" "now" "minimal" "base/min" "now/min" "goal"
for n in 0 1000 32767; do
  b=$(echo "${times[$n,base]:-}" | median); w=$(echo "${times[$n,new]:-}" | median); m=$(echo "${times[$n,minimal]:-}" | median)
  case $n in 0) label=empty goal="now/min <= 1.25" ;; 1000) label="1,000 existing files" goal="now/min <= 1.5" ;;
             *) label="32,767 existing files" goal="now <= 3000 ms" ;; esac
  awk -v l="$label" -v b="$b" -v w="$w" -v m="$m" -v g="$goal" 'BEGIN {
    printf "%-22s %10s %10s %10s %10s %10s   %s\n", l, b, w, m, (m > 0 && b > 0) ? sprintf("%.2f", b / m) : "-",
      (m > 0 && w > 0) ? sprintf("%.2f", w / m) : "-", g }'
done
# The display scale: the player now against itself at each scale, and the minimal program,
# with an empty list. A change of scale restarts the prefix's server, so the scales take
# turns by blocks of rounds rather than start by start.
read -r -a scales <<<"${BENCH_SCALES:-96 192}"
if [ "${#scales[@]}" -gt 1 ]; then
  write_list 0 "$work/new/Sorane.lst"
  for ((block = 0; block < ${BENCH_SCALE_BLOCKS:-3}; block++)); do
    for dpi in "${scales[@]}"; do
      wine_env_set_dpi "$dpi" >/dev/null 2>&1
      start_ms minimal >/dev/null
      for ((r = 0; r < (rounds + 2) / 3; r++)); do
        times[dpi$dpi,minimal]+=" $(start_ms minimal)"
        times[dpi$dpi,new]+=" $(start_ms new)"
      done
    done
  done
  wine_env_set_dpi 96 >/dev/null 2>&1
  first=${scales[0]}
  echo
  echo "display scale, empty list, median ms ($((${BENCH_SCALE_BLOCKS:-3} * ((rounds + 2) / 3))) rounds a scale)"
  printf '%-22s %10s %10s %10s   %s\n' "scale" "now" "minimal" "now/now@$first" "goal"
  f=$(echo "${times[dpi$first,new]}" | median)
  for dpi in "${scales[@]}"; do
    w=$(echo "${times[dpi$dpi,new]}" | median); m=$(echo "${times[dpi$dpi,minimal]}" | median)
    awk -v l="$dpi dpi" -v w="$w" -v m="$m" -v f="$f" 'BEGIN {
      printf "%-22s %10s %10s %10s   %s\n", l, w, m, (f > 0) ? sprintf("%.2f", w / f) : "-", "<= 1.10" }'
  done
fi
if [ "${BENCH_VERBOSE:-0}" = 1 ]; then
  for k in "${!times[@]}"; do echo "$k:${times[$k]}"; done | sort
fi
