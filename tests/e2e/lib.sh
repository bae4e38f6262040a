# Shared steps of the end-to-end tests. A test script sources this file, calls e2e_setup,
# then drives the player; every check is counted and the script fails if any check fails.
# Each script has its own Wine environment (display, window manager with tray, PulseAudio
# null sink, prefix) under a temporary folder, removed at the end unless E2E_KEEP=1.
set -uo pipefail
: "${SORANE_SOURCE_DIR:?}" "${SORANE_BIN_DIR:?}"
. "$SORANE_SOURCE_DIR/scripts/wine-env.sh"

E2E_NAME=$(basename "$0" .sh)
E2E_PASSED=0
E2E_FAILED=0

e2e_log() { echo "[$E2E_NAME] $*"; }

# check DESCRIPTION COMMAND...   runs the command; counts and reports the result
check() {
  local what=$1; shift
  if "$@"; then E2E_PASSED=$((E2E_PASSED + 1)); echo "  ok   $what"
  else E2E_FAILED=$((E2E_FAILED + 1)); echo "  FAIL $what"; fi
}
# check_eq DESCRIPTION EXPECTED ACTUAL
check_eq() {
  if [ "$2" = "$3" ]; then E2E_PASSED=$((E2E_PASSED + 1)); echo "  ok   $1"
  else E2E_FAILED=$((E2E_FAILED + 1)); echo "  FAIL $1: expected [$2], got [$3]"; fi
}

e2e_setup() {
  E2E_WORK=$(mktemp -d "${TMPDIR:-/tmp}/sorane-e2e.$E2E_NAME.XXXXXX")
  export WINE_ENV_PREFIX_CACHE=${WINE_ENV_PREFIX_CACHE:-${TMPDIR:-/tmp}/sorane-prefix-cache}
  trap e2e_teardown EXIT
  wine_env_start "$E2E_WORK/env" >"$E2E_WORK/env-start.log" 2>&1 ||
    { cat "$E2E_WORK/env-start.log"; echo "wine environment did not start"; exit 1; }
  APP_DIR="$E2E_WORK/app"
  e2e_install_app "$APP_DIR"
  PROBE="$SORANE_BIN_DIR/sorane_probe.exe"
}

# e2e_install_app DIR [EXE_NAME]   a fresh copy of the player (and its library) in DIR
e2e_install_app() {
  mkdir -p "$1"
  cp "$SORANE_BIN_DIR/Sorane.exe" "$1/${2:-Sorane.exe}"
  if [ -f "$SORANE_BIN_DIR/VBMP3.dll" ]; then cp "$SORANE_BIN_DIR/VBMP3.dll" "$1/"; fi
}

e2e_teardown() {
  local code=$?
  wine_env_stop >/dev/null 2>&1
  if [ "${E2E_KEEP:-0}" = 1 ]; then echo "kept $E2E_WORK"; else rm -rf "$E2E_WORK"; fi
  echo "$E2E_NAME: $E2E_PASSED passed, $E2E_FAILED failed"
  [ "$E2E_FAILED" -eq 0 ] && [ "$code" -eq 0 ] || exit 1
}

probe() { wine "$PROBE" "$@" 2>/dev/null | tr -d '\r'; }

# app_start [NAME] [EXE]   starts the player in the background and waits for its window
app_start() {
  local name=${1:-sorane} exe=${2:-$APP_DIR/Sorane.exe}
  ( cd "$(dirname "$exe")" && exec wine "$exe" ) >"$WINE_ENV_DIR/log/$name.log" 2>&1 &
  _wine_env_savepid $! "$name"
  wine_env_wait 30 app_window_visible form1 || { e2e_log "main window did not appear"; return 1; }
}
app_running() { _wine_env_alive "$(cut -d' ' -f1 "$WINE_ENV_DIR/pids/${1:-sorane}.pid" 2>/dev/null)"; }
app_wait_exit() { local n=$(( ${2:-20} * 10 )); while app_running "$1" && [ $n -gt 0 ]; do sleep 0.1; n=$((n-1)); done; ! app_running "$1"; }

app_window_visible() { probe window "$1" | grep -q ' visible=1 '; }
app_window_hidden() { probe window "$1" | grep -q ' visible=0 '; }
# window_rect NAME  ->  "left top right bottom"
window_rect() { probe window "$1" | sed -n 's/.* rect=\([-0-9]*\),\([-0-9]*\),\([-0-9]*\),\([-0-9]*\) .*/\1 \2 \3 \4/p'; }
window_origin() { window_rect "$1" | awk '{print $1, $2}'; }
# control_text NAME ID   the text of a control, as UI automation reads it
control_text() { probe children "$1" | sed -n "s/^child id=$2 .* text=//p"; }
# x11_window NAME   the X window that shows a player window (by its Win32 title)
x11_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }

# drag X Y DX DY   presses the left button at screen X,Y, moves by DX,DY in steps, releases
drag() {
  local x=$1 y=$2 dx=$3 dy=$4 i steps=10
  xdotool mousemove "$x" "$y"; sleep 0.2
  xdotool mousedown 1; sleep 0.3
  for i in $(seq 1 $steps); do
    xdotool mousemove $((x + dx * i / steps)) $((y + dy * i / steps)); sleep 0.05
  done
  sleep 0.3; xdotool mouseup 1; sleep 0.8
}
click_at() { xdotool mousemove "$1" "$2"; sleep 0.2; xdotool click "${3:-1}"; sleep 0.5; }
# control_center NAME ID  ->  "x y", the screen point at the middle of a control
control_center() {
  probe children "$1" | sed -n "s/^child id=$2 .* rect=\([-0-9]*\),\([-0-9]*\),\([-0-9]*\),\([-0-9]*\) .*/\1 \2 \3 \4/p" |
    awk '{print int(($1 + $3) / 2), int(($2 + $4) / 2)}'
}
# click_control NAME ID [BUTTON]   a real mouse click in the middle of a control
click_control() { local p; p=$(control_center "$1" "$2"); click_at ${p% *} ${p#* } "${3:-1}"; }
# pixel FILE.png X Y  ->  "r,g,b"
pixel() { convert "$1" -format '%[fx:int(255*u.r)],%[fx:int(255*u.g)],%[fx:int(255*u.b)]' -crop "1x1+$2+$3" info:- 2>/dev/null; }
# popup_menu_open   true while a popup menu is on screen
popup_menu_open() { probe windows | grep -q '^top .*class=#32768 visible=1 '; }
# close_popup_menu   dismisses an open popup menu with a click outside every window
close_popup_menu() { click_at 1000 10; wine_env_wait 5 bash -c "! wine '$PROBE' windows 2>/dev/null | grep -q 'class=#32768 visible=1 '"; }

# ---- tracks, playlists and what the player shows while it plays ----

# make_track FILE.mp3 SECONDS HZ [TITLE]   a sine tone at half scale, the title as an ID3 tag
make_track() {
  local wav="${1%.mp3}.wav"
  sox -q -n -r 44100 -c 2 "$wav" synth "$2" sine "$3" vol 0.5 &&
    lame --quiet ${4:+--tt "$4"} "$wav" "$1" && rm -f "$wav"
}
# write_list FILE PATH...   a list file as the player reads it: CP932, CR LF after every line,
#   a closing empty line; the paths as Windows paths
write_list() {
  local out=$1 p; shift
  { for p in "$@"; do printf '%s\r\n' "$(wine_env_winpath "$p")"; done; printf '\r\n'; } |
    iconv -f UTF-8 -t CP932 >"$out"
}
# list_names NAME ID   the items of a list box, one a line
list_names() { probe list "$1" "$2" | sed -n 's/^item [0-9]* selected=[01] //p'; }
# player_texts   "elapsed<TAB>total<TAB>title" of the main window, read in one go
player_texts() {
  probe children form1 | awk '/^child id=20[145] /{ v[$2] = substr($0, index($0, " text=") + 6) }
    END { printf "%s\t%s\t%s\n", v["id=201"], v["id=204"], v["id=205"] }'
}
elapsed_text() { player_texts | cut -f1; }
# elapsed_seconds   the elapsed time shown, in seconds
elapsed_seconds() { elapsed_text | awk -F: '{ print $1 * 60 + $2 }'; }
elapsed_is() { [ "$(elapsed_text)" = "$1" ]; }
title_text() { player_texts | cut -f3; }
total_text() { player_texts | cut -f2; }
# time_text SECONDS   the player's way of showing a time: two-digit minutes, two-digit seconds
time_text() { printf '%02d:%02d' $(($1 / 60)) $(($1 % 60)); }

# watch_start FILE   polls the main window in the background until watch_stop: one line per
#   look, "elapsed<TAB>total<TAB>title"
watch_start() {
  _E2E_WATCH_STOP="$E2E_WORK/watch.stop.$$"; rm -f "$_E2E_WATCH_STOP"; : >"$1"
  ( while [ ! -e "$_E2E_WATCH_STOP" ]; do player_texts >>"$1"; sleep 0.05; done ) &
  _wine_env_savepid $! watch
}
watch_stop() { touch "$_E2E_WATCH_STOP"; app_wait_exit watch 10 >/dev/null; wine_env_kill watch; }
# starts_in FILE   the title of every start the watch saw, in order: the first look, then
#   each change of title, or the elapsed time falling back (the same entry started again)
starts_in() {
  awk -F'\t' 'NF >= 3 && $3 != "" { split($1, t, ":"); s = t[1] * 60 + t[2]
      if (n == 0 || $3 != title || s < last) { print $3; n++ }
      title = $3; last = s }' "$1"
}

# audio_segments FILE.raw   the stretches of sound in a capture: "start_s end_s hz" a line,
#   parted by at least 20 ms below -50 dBFS; hz from the zero crossings of the left channel
audio_segments() {
  od -An -v -td2 -w4 "$1" | awk -v rate=44100 'BEGIN { thr = 104; part = int(rate * 0.02) }
    function out() { printf "%.4f %.4f %.0f\n", (start - 1) / rate, last / rate, cross / 2 / ((last - start + 1) / rate) }
    { v = $1; a = v < 0 ? -v : v
      if (a > thr) { if (!on) { on = 1; start = NR; cross = 0; prev = v } last = NR }
      else if (on && NR - last >= part) { out(); on = 0 }
      if (on) { if ((v >= 0) != (prev >= 0)) cross++; prev = v } }
    END { if (on) out() }'
}
# nearest_of HZ HZ0 HZ1...   the index of the listed pitch nearest to HZ
nearest_of() {
  local hz=$1; shift
  awk -v hz="$hz" 'BEGIN { for (i = 1; i < ARGC; i++) { d = ARGV[i] - hz; d = d < 0 ? -d : d
    if (i == 1 || d < best) { best = d; k = i - 1 } } print k; exit }' "$@"
}

# msgbox_text   the text of the visible message box, empty when there is none
msgbox_text() { probe children msgbox | sed -n 's/^child id=[0-9]* class=Static .* text=\(..*\)$/\1/p' | head -1; }
msgbox_shown() { probe children msgbox | grep -q '^top .* class=#32770 '; }
msgbox_gone() { ! msgbox_shown; }
# msgbox_ok   presses OK as a user would: the box has the keyboard focus
msgbox_ok() {
  local w
  w=$(xdotool search --onlyvisible --name '^Sorane$' 2>/dev/null | while read -r w; do
    [ "$(xdotool getwindowgeometry "$w" | sed -n 's/.*Geometry: //p')" != "290x120" ] && echo "$w"; done | head -1)
  [ -n "$w" ] || return 1
  xdotool windowfocus --sync "$w" 2>/dev/null; xdotool key Return; sleep 0.5
}

# dblclick_list_item NAME ID INDEX   double-clicks an item of a list box; finds its row first
#   by single clicks from the top, which only select
dblclick_list_item() {
  local l t r b y
  read -r l t r b < <(probe children "$1" |
    sed -n "s/^child id=$2 .* rect=\([-0-9]*\),\([-0-9]*\),\([-0-9]*\),\([-0-9]*\) .*/\1 \2 \3 \4/p")
  for ((y = t + 4; y < b - 2; y += 5)); do
    click_at $((l + 20)) "$y"
    if probe list "$1" "$2" | grep -q "^item $3 selected=1 "; then
      xdotool click --repeat 2 --delay 80 1; sleep 0.5; return 0
    fi
  done
  return 1
}
