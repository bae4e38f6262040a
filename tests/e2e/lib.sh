# shellcheck shell=bash
# Shared steps of the end-to-end tests. A test script sources this file, calls e2e_setup,
# then drives the player; every check is counted and the script fails if any check fails.
# The player's windows are named main, playlist, options (the options strip) and holder (the
# hidden window with the full paths and the menus), their controls by the names in
# ui/windows/control_ids.h ("main play", "playlist names"); the probe finds the numbers there.
# Each script has its own Wine environment (display, window manager with tray, PulseAudio
# null sink, prefix) under a temporary folder, removed at the end unless E2E_KEEP=1.
set -uo pipefail
: "${SORANE_SOURCE_DIR:?}" "${SORANE_BIN_DIR:?}"
# shellcheck source=../../scripts/wine-env.sh
. "$SORANE_SOURCE_DIR/scripts/wine-env.sh"

E2E_NAME=$(basename "$0" .sh)
E2E_PASSED=0
E2E_FAILED=0

e2e_log() { echo "[$E2E_NAME] $*"; }

# check DESCRIPTION COMMAND...   runs the command; counts and reports the result
check() {
  local what=$1; shift
  if "$@"; then E2E_PASSED=$((E2E_PASSED + 1)); echo "  ok   $what"
  else E2E_FAILED=$((E2E_FAILED + 1)); echo "  FAIL $what"; return 1; fi
}
# check_eq DESCRIPTION EXPECTED ACTUAL
check_eq() {
  if [ "$2" = "$3" ]; then E2E_PASSED=$((E2E_PASSED + 1)); echo "  ok   $1"
  else E2E_FAILED=$((E2E_FAILED + 1)); echo "  FAIL $1: expected [$2], got [$3]"; fi
}

e2e_setup() {
  # Sound is real time: the whole session (X, window manager, sound server, Wine, the player)
  # is put ahead of unrelated batch work on the machine, as a desktop puts its sound server
  # and foreground session ahead; otherwise a busy machine starves the stream and the
  # sound checks hear gaps the player did not make. Needs root; without it nothing changes.
  renice -n -20 -p "$BASHPID" >/dev/null 2>&1 || true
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

# settle   returns once the player has handled the input sent so far: the X server has
#   taken xdotool's events (x_input ends with a round trip to it) and the thread of the
#   player's windows has taken every input message before a repaint asked for now (see the
#   probe). Quietly gives up when the player is not running; the checks that follow wait
#   for their state in any case.
settle() { probe settle main >/dev/null; }
# x_input XDOTOOL-COMMAND...   real input through the X server, then settle. The round
#   trip is chained to the command where xdotool allows it; "type" takes every word after it
#   as text, so there it is a command of its own.
x_input() {
  local sent
  if [ "$1" = type ]; then xdotool "$@" && xdotool getmouselocation
  else xdotool "$@" getmouselocation; fi >/dev/null 2>&1
  sent=$?
  settle || true   # the input may have ended the player
  return $sent
}
# check_soon DESCRIPTION EXPECTED COMMAND...   like check_eq, for a state that follows input
#   the player may still be working on: the command's output is read again until it is
#   EXPECTED, for up to 5 s
check_soon() {
  local what=$1 want=$2 got n=50; shift 2
  while got=$("$@"); [ "$got" != "$want" ] && [ $n -gt 0 ]; do sleep 0.1; n=$((n - 1)); done
  check_eq "$what" "$want" "$got"
}

# app_start [NAME] [EXE]   starts the player in the background and waits for its window
app_start() {
  local name=${1:-sorane} exe=${2:-$APP_DIR/Sorane.exe}
  ( cd "$(dirname "$exe")" && exec wine "$exe" ) >"$WINE_ENV_DIR/log/$name.log" 2>&1 &
  _wine_env_savepid $! "$name"
  wine_env_wait 30 app_window_visible main || { e2e_log "main window did not appear"; return 1; }
}
app_running() {
  local pid
  pid=$(cut -d' ' -f1 "$WINE_ENV_DIR/pids/${1:-sorane}.pid" 2>/dev/null)
  [ -n "$pid" ] && _wine_env_alive "$pid"  # no PID file: not running (not /proc//stat)
}
app_wait_exit() { local n=$(( ${2:-20} * 10 )); while app_running "$1" && [ $n -gt 0 ]; do sleep 0.1; n=$((n-1)); done; ! app_running "$1"; }

app_window_visible() { probe window "$1" | grep -q ' visible=1 '; }
app_window_hidden() { probe window "$1" | grep -q ' visible=0 '; }
# window_rect WINDOW  ->  "left top right bottom"
window_rect() { probe window "$1" | sed -n 's/.* rect=\([-0-9]*\),\([-0-9]*\),\([-0-9]*\),\([-0-9]*\) .*/\1 \2 \3 \4/p'; }
window_origin() { window_rect "$1" | awk '{print $1, $2}'; }
# control_text WINDOW CONTROL   the text of a control, as UI automation reads it
control_text() { probe texts "$1" "$2"; }
# x11_window NAME   the X window that shows a player window (by its Win32 title)
x11_window() { wine_env_search --onlyvisible --name "^$1\$" | head -1; }

# drag X Y DX DY   presses the left button at screen X,Y, moves by DX,DY in steps, releases
drag() {
  local x=$1 y=$2 dx=$3 dy=$4 i steps=10
  x_input mousemove "$x" "$y"
  x_input mousedown 1
  for i in $(seq 1 $steps); do
    xdotool mousemove $((x + dx * i / steps)) $((y + dy * i / steps)); sleep 0.05  # a hand's pace
  done
  settle; x_input mouseup 1
}
# click_at X Y [BUTTON]   a single click there. A click within the double-click time (500 ms)
#   of the one before, at the same place, is a double-click to the system; two clicks the
#   tests mean as two are kept that far apart.
click_at() {
  apart_from_last_click "$1 $2 ${3:-1}"
  x_input mousemove "$1" "$2"; x_input click "${3:-1}"
  clicked "$1 $2 ${3:-1}"
}
# apart_from_last_click PLACE   waits out the double-click time when the last click was there
apart_from_last_click() {
  local now; now=$(date +%s%3N)
  if [ "${_E2E_LAST_CLICK:-}" = "$1" ] && [ $((now - _E2E_LAST_CLICK_AT)) -lt 600 ]; then
    sleep "0.$(printf '%03d' $((600 - (now - _E2E_LAST_CLICK_AT))))"
  fi
}
clicked() { _E2E_LAST_CLICK=$1 _E2E_LAST_CLICK_AT=$(date +%s%3N); }
# control_rect WINDOW CONTROL  ->  "left top right bottom" of a control on the screen
control_rect() { probe rect "$1" "$2" | sed -n 's/^rect=\([-0-9]*\),\([-0-9]*\),\([-0-9]*\),\([-0-9]*\)$/\1 \2 \3 \4/p'; }
# control_center WINDOW CONTROL  ->  "x y", the screen point at the middle of a control
control_center() { control_rect "$1" "$2" | awk '{print int(($1 + $3) / 2), int(($2 + $4) / 2)}'; }
# click_control WINDOW CONTROL [BUTTON]   a real mouse click in the middle of a control
click_control() { local p; p=$(control_center "$1" "$2"); click_at "${p% *}" "${p#* }" "${3:-1}"; }
# pixel FILE.png X Y  ->  "r,g,b"
pixel() { convert "$1" -format '%[fx:int(255*u.r)],%[fx:int(255*u.g)],%[fx:int(255*u.b)]' -crop "1x1+$2+$3" info:- 2>/dev/null; }
# popup_menu_open   a popup menu of the player is on screen and being tracked: the menu shows
#   a moment before the player's thread takes the mouse for it, and a click in between would
#   reach neither the menu nor the player
popup_menu_open() {
  probe windows | grep -q '^top .*class=#32768 visible=1 ' && probe menumode main | grep -q '^menumode=1$'
}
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
# list_names WINDOW LIST   the items of a list box, one a line
list_names() { probe list "$1" "$2" | sed -n 's/^item [0-9]* selected=[01] //p'; }
# player_texts   "elapsed<TAB>total<TAB>title" of the main window, read in one go
player_texts() {
  local texts
  texts=$(probe texts main elapsed total title)
  case $texts in missing*) printf '\t\t\n' ;; *) printf '%s\n' "$texts" ;; esac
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
# capture_quiet FILE.raw   the last 0.2 s of a running capture are below -50 dBFS
capture_quiet() {
  [ "$(stat -c %s "$1" 2>/dev/null || echo 0)" -ge 35280 ] || return 1
  tail -c 35280 "$1" | od -An -v -td2 -w2 | awk '{ a = $1 < 0 ? -$1 : $1; if (a > 104) exit 1 }'
}
# drain_sound   lets the sound sink render what is still queued to it, so that a capture
#   started next holds only what is played from then on. The null sink renders in arrears,
#   and without a recorder in blocks of up to 2 s: sound a player wrote before a Stop can
#   still come out when the next recorder connects.
drain_sound() {
  local capture="$E2E_WORK/drain.raw"
  wine_env_capture_start "$capture" || return 1
  wine_env_wait 10 capture_quiet "$capture"
  wine_env_capture_stop 0
  rm -f "$capture"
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
  w=$(wine_env_search --onlyvisible --name '^Sorane$' | while read -r w; do
    [ "$(xdotool getwindowgeometry "$w" | sed -n 's/.*Geometry: //p')" != "290x120" ] && echo "$w"; done | head -1)
  [ -n "$w" ] || return 1
  xdotool windowfocus --sync "$w" 2>/dev/null; x_input key Return
}

# dblclick_list_item WINDOW LIST INDEX   double-clicks an item of a list box; finds its row first
#   by single clicks from the top, which only select
dblclick_list_item() {
  click_list_item "$1" "$2" "$3" || return 1
  probe list "$1" "$2" >"$E2E_WORK/list.txt"  # whole, so no pipe is cut short
  grep -q "^item $3 selected=1 " "$E2E_WORK/list.txt" || return 1
  apart_from_last_click "item $1 $2 $3"   # a double-click of its own, not with that click
  x_input click --repeat 2 --delay 80 1
  clicked "item $1 $2 $3 double"
}

# ---- menus, keys, the tray icon and the files beside the player ----

# player_x11 TITLE   the X window that shows one of the player's windows ("Sorane", "Form2",
#   "Form3"); unlike x11_window it never takes the tray icon's tooltip, also titled Sorane
player_x11() {
  local w
  for w in $(wine_env_search --onlyvisible --classname sorane.exe); do
    [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ] && { echo "$w"; return 0; }
  done
  return 1
}
# window_title WINDOW   the title a window of the player has
window_title() { case $1 in main) echo Sorane ;; playlist) echo Form2 ;; options) echo Form3 ;; esac; }
# focus_window WINDOW   makes main, playlist or options the active window, as a click would, and gives
#   its X window the keyboard focus. The click is a middle one on the background, which
#   neither drags nor opens a menu; xdotool's own focus alone leaves Wine's active window
#   where it was, and the keys would go there.
focus_window() {
  local l t r b w
  read -r l t r b <<<"$(window_rect "$1")"
  case $1 in
    main) xdotool mousemove $((r - 40)) $((t + 10)) ;;
    playlist) xdotool mousemove $((r - 9)) $((b - 8)) ;;
    options) xdotool mousemove $((l + 150)) $((b - 8)) ;;
  esac
  settle; x_input click 2
  w=$(player_x11 "$(window_title "$1")") && xdotool windowfocus --sync "$w" 2>/dev/null
  wine_env_wait 3 is_foreground "$1"
}
is_foreground() { probe state "$1" | grep -q ' foreground=1$'; }
# keys_in WINDOW KEY...   key presses in one of the player's windows; it is made the active
#   window first unless it is already, with the X focus
keys_in() {
  local window=$1; shift
  if ! is_foreground "$window" || [ "$(xdotool getwindowfocus 2>/dev/null)" != "$(player_x11 "$(window_title "$window")")" ]; then
    focus_window "$window" || return 1
  fi
  x_input key --delay 80 "$@"
}

is_topmost() { probe state "$1" | grep -q ' topmost=1 '; }
not_topmost() { probe state "$1" | grep -q ' topmost=0 '; }
# box_value BOX   1 when that check box of the options strip (random, repeat) is ticked
box_value() { probe checkbox options "$1" | sed -n 's/^checked=//p'; }
box_is() { [ "$(box_value "$1")" = "$2" ]; }
# list_count WINDOW LIST   how many items a list box holds
list_count() { probe list "$1" "$2" | sed -n 's/^count=//p'; }
list_count_is() { [ "$(list_count "$1" "$2")" = "$3" ]; }
# visible_windows   the shown windows of main, playlist and options, in that order
visible_windows() {
  local w out=
  for w in main playlist options; do app_window_visible "$w" && out="$out $w"; done
  echo "${out# }"
}
visible_windows_are() { [ "$(visible_windows)" = "$1" ]; }
# start_on_four_tracks DIR   a run on the auto-saved list DIR/a1..a4.mp3 (make_six_tracks)
#   with the playlist window and the options strip switched on; true once all three windows
#   are shown
start_on_four_tracks() {
  write_list "$APP_DIR/Sorane.lst" "$1/a1.mp3" "$1/a2.mp3" "$1/a3.mp3" "$1/a4.mp3"
  printf '[Window]\r\nPL=1\r\nOption=1\r\n' >"$APP_DIR/Sorane.ini"
  app_start sorane && wine_env_wait 5 visible_windows_are "main playlist options"
}

# menu_rect   "left top right bottom" of the popup menu on screen
menu_rect() {
  probe windows | sed -n 's/^top .*class=#32768 visible=1 rect=\([-0-9]*\),\([-0-9]*\),\([-0-9]*\),\([-0-9]*\) .*/\1 \2 \3 \4/p' | head -1
}
menu_closed() { ! probe windows | grep -q '^top .*class=#32768 visible=1 '; }
# open_menu_at X Y   a right press there; waits for the popup menu
open_menu_at() { click_at "$1" "$2" 3; wine_env_wait 5 popup_menu_open; }
# menu_rows   one line per item of the open popup menu, separators left out, read from the
#   screen as a user sees it: "top bottom mark", mark 1 where a check mark is drawn beside
#   the item. An item is a band of rows with dark text right of the mark column.
menu_rows() {
  local l t r b shot="$E2E_WORK/menu.png"
  read -r l t r b <<<"$(menu_rect)"
  [ -n "$b" ] || return 1
  wine_env_screenshot "$shot" || return 1
  convert "$shot" -crop "$((r - l))x$((b - t))+$l+$t" +repage -colorspace gray -threshold 30% txt:- |
    awk -F'[,: ]+' -v top="$t" 'NR > 1 && ($0 ~ /gray\(0\)/ || $0 ~ /#000000/) {
        if ($1 >= 22 && $1 < 100) text[$2] = 1; if ($1 >= 2 && $1 < 20) mark[$2] = 1; if ($2 > h) h = $2 }
      END { on = 0
        for (y = 0; y <= h + 1; y++) {
          if (y in text) { if (!on) { on = 1; from = y; m = 0 } if (y in mark) m = 1 }
          else if (on) { on = 0; printf "%d %d %d\n", top + from, top + y - 1, m } } }'
}
# menu_marks   the check marks of the open popup menu, one digit per item ("00000100000")
menu_marks() { menu_rows | awk '{ printf "%s", $3 } END { print "" }'; }
# click_menu_item N   a left click on the N-th item (from 0) of the open popup menu
click_menu_item() {
  local row l t r b
  row=$(menu_rows | sed -n "$(($1 + 1))p"); read -r l t r b <<<"$(menu_rect)"
  [ -n "$row" ] || return 1
  # shellcheck disable=SC2086 # the row's "top bottom mark", split into the arguments
  set -- $row
  click_at $((l + 40)) $((($1 + $2) / 2))
}
# menu_x11   the X window of the open popup menu
menu_x11() {
  local l t r b w
  read -r l t r b <<<"$(menu_rect)"
  for w in $(wine_env_search --onlyvisible --classname sorane.exe); do
    [ "$(xdotool getwindowgeometry "$w" 2>/dev/null | tr '\n' ' ' |
        sed 's/.*Position: \([-0-9]*\),\([-0-9]*\) .*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2 \3 \4/')" = "$l $t $((r - l)) $((b - t))" ] &&
      { echo "$w"; return 0; }
  done
  return 1
}
# choose_in_menu LETTER   the item of the open popup menu with that access key. An open menu
#   takes the keys that reach any window of the player; when none of them has the keyboard
#   focus, as after a press on the tray icon, the menu gets it first. The window manager may
#   still be moving the focus about when the menu appears, and the key is then lost: while
#   the menu stays open, it tries again.
choose_in_menu() {
  local w tries=3
  while [ $tries -gt 0 ]; do
    if ! wine_env_search --onlyvisible --classname sorane.exe |
        grep -qx "$(xdotool getwindowfocus 2>/dev/null)"; then
      w=$(menu_x11) && xdotool windowfocus --sync "$w" 2>/dev/null
    fi
    xdotool key "$1"
    wine_env_wait 2 menu_closed && return 0
    tries=$((tries - 1))
  done
  return 1
}

# dialog_shown [TITLE]   a file dialog (or any dialog box) is on screen, with that title
dialog_shown() { probe children msgbox | grep -q "^top .* class=#32770 .* text=${1:-}"; }
dialog_gone() { ! probe windows | grep -q 'class=#32770 visible=1 '; }
# dialog_enter PATH   types a Windows path into the file dialog on screen and presses Enter
dialog_enter() {
  local w
  w=$(wine_env_search --onlyvisible --classname sorane.exe | while read -r w; do
    case $(xdotool getwindowname "$w") in 開く|名前を付けて保存) echo "$w" ;; esac; done | head -1)
  [ -n "$w" ] && xdotool windowfocus --sync "$w" 2>/dev/null
  settle   # a dialog just shown may still be setting its focus, where the keys go
  x_input type --delay 6 "$1"; x_input key Return
  wine_env_wait 10 dialog_gone
}

# tray_icon   the X window of the player's notification-area icon
tray_icon() { wine_env_wait_tray_icon 10; }
# tray_click BUTTON   a press and release of that button on the tray icon
tray_click() {
  local w; w=$(tray_icon) || return 1
  x_input mousemove --window "$w" 12 12; x_input click "$1"
}
has_tray_icon() { [ -n "$(wine_env_tray_icons)" ]; }
no_tray_icon() { [ -z "$(wine_env_tray_icons)" ]; }
no_player_window() { ! wine_env_search --onlyvisible --classname sorane.exe >/dev/null; }

# app_kill [NAME]   ends the run at once, as the system does after a session end
app_kill() { wine_env_kill "${1:-sorane}"; }

# ini_value KEY   the value of a key in the player's settings file
ini_value() { tr -d '\r' <"$APP_DIR/Sorane.ini" | sed -n "s/^$1=//p"; }
# crlf_text FILE   the file on one line, each CR LF shown as "|" and a bare LF as "<LF>"
crlf_text() { LC_ALL=C sed -e 's/\r$/|/' -e t -e 's/$/<LF>/' "$1" | tr -d '\n'; }

# ---- dropping files onto the playlist, the file dialogs and the playlist's rows ----

_drag_source_shown() { [ -n "$(x11_window 'drag source')" ]; }
# drop_on_playlist PATH...   drags the files from a window of their own, as from a folder
#   window, onto the playlist window's list (which must be on screen) and drops them there.
#   Unix paths are given as Z: paths, others as they are. Wine's drag loop reads the pointer
#   and the buttons in the order of its messages, so even a fast drag lands; a drag that ends
#   where no target is (the playlist hidden, the pointer elsewhere) ends with effect 0 and adds
#   nothing. So the button is released only once the list has said it takes the files, and
#   the result is true only when the drag ended in a drop the list took (a copy).
drop_on_playlist() {
  local log="$E2E_WORK/drag.$$.$RANDOM.log" p tx ty sx=600 sy=420 i args=()
  for p in "$@"; do case $p in /*) args+=("$(wine_env_winpath "$p")") ;; *) args+=("$p") ;; esac; done
  app_window_visible playlist || return 1
  read -r tx ty <<<"$(control_center playlist names)"
  [ -n "$ty" ] || return 1
  ( exec wine "$SORANE_BIN_DIR/sorane_dragsource.exe" $sx $sy "${args[@]}" ) >"$log" 2>&1 &
  _wine_env_savepid $! dragsource
  if ! { wine_env_wait 20 grep -q ready "$log" && wine_env_wait 10 _drag_source_shown; }; then
    wine_env_kill dragsource; return 1
  fi
  x_input mousemove $((sx + 30)) $((sy + 30))
  xdotool mousedown 1
  wine_env_wait 10 grep -q dragging "$log" || { xdotool mouseup 1; wine_env_kill dragsource; return 1; }
  for i in $(seq 1 10); do
    xdotool mousemove $((sx + 30 + (tx - sx - 30) * i / 10)) $((sy + 30 + (ty - sy - 30) * i / 10)); sleep 0.05
  done
  # Small moves over the list until it has answered the drag.
  for i in $(seq 1 40); do
    grep -q 'feedback effect=1' "$log" && break
    xdotool mousemove $((tx + i % 2)) "$ty"; sleep 0.25
  done
  xdotool mouseup 1
  wine_env_wait 10 grep -q 'drag result' "$log"
  app_wait_exit dragsource 10 || wine_env_kill dragsource
  grep -q 'drag result=0x00040100 effect=1' "$log"
}

# click_list_item WINDOW LIST INDEX [KEY]   a click on an item of a list box, with KEY (ctrl,
#   shift) held down if given; the item's place comes from the list box itself
click_list_item() {
  local l t r b
  IFS=, read -r l t r b < <(probe itemrect "$1" "$2" "$3" | sed -n 's/^rect=//p')
  [ -n "$b" ] || return 1
  x_input mousemove $((l + 12)) $(((t + b) / 2))
  if [ -n "${4:-}" ]; then x_input keydown "$4"; fi
  apart_from_last_click "item $1 $2 $3"
  x_input click 1
  clicked "item $1 $2 $3"
  if [ -n "${4:-}" ]; then x_input keyup "$4"; fi
}
# dialog_x11   the X window of the file dialog on screen (開く or 名前を付けて保存)
dialog_x11() {
  local w
  for w in $(wine_env_search --onlyvisible --classname sorane.exe); do
    case $(xdotool getwindowname "$w" 2>/dev/null) in 開く|名前を付けて保存) echo "$w"; return 0 ;; esac
  done
  return 1
}
# dialog_type TEXT   types into the file-name box of the dialog on screen and presses Enter;
#   the dialog may stay, as it does when TEXT names a folder to go to
dialog_type() {
  local w; w=$(dialog_x11) || return 1
  xdotool windowfocus --sync "$w" 2>/dev/null
  settle   # a dialog just shown may still be setting its focus, where the keys go
  x_input type --delay 15 "$1"; x_input key Return
}
# dialog_cancel   Escape in the dialog on screen; true once it is gone
dialog_cancel() {
  local w; w=$(dialog_x11) || return 1
  xdotool windowfocus --sync "$w" 2>/dev/null; xdotool key Escape
  wine_env_wait 10 dialog_gone
}
# click_dialog_control ID   a real mouse click in the middle of a control of the dialog box on
#   screen, found by the number Windows gives it (the file dialogs' list of files is 1121)
click_dialog_control() {
  local l t r b
  read -r l t r b <<<"$(probe children msgbox |
    sed -n "s/^child id=$1 .* rect=\([-0-9]*\),\([-0-9]*\),\([-0-9]*\),\([-0-9]*\) .*/\1 \2 \3 \4/p")"
  [ -n "$b" ] || return 1
  click_at $(((l + r) / 2)) $(((t + b) / 2))
}
# dialog_folder_is NAME   the dialog shows that folder (its last part, as the folder box does)
dialog_folder_is() { probe children msgbox | grep -q "^child id=1137 class=ComboBox .* text=$1\$"; }
# dialog_file_name   the text of the dialog's file-name box
dialog_file_name() { probe children msgbox | sed -n 's/^child id=11\(48\|52\) .* visible=1 .* text=//p' | head -1; }
# question_answer KEY   answers the question box over a file dialog (the overwrite question)
#   with its access key, y or n
question_answer() {
  local w
  for w in $(wine_env_search --onlyvisible --classname sorane.exe); do
    case $(xdotool getwindowname "$w" 2>/dev/null) in 開く|名前を付けて保存|Sorane|Form2|Form3) ;;
      *) xdotool windowfocus --sync "$w" 2>/dev/null; x_input key "$1"; return 0 ;;
    esac
  done
  return 1
}
# visible_boxes   how many dialog boxes (message boxes, file dialogs) are on screen
visible_boxes() { probe windows | grep -c '^top .* class=#32770 visible=1 '; }
boxes_are() { [ "$(visible_boxes)" = "$1" ]; }
# tray_tip_shown   the tooltip of a notification-area icon is on screen, saying "Sorane"
tray_tip_shown() { probe windows | grep -q '^top .* class=tooltips_class32 visible=1 .* text=Sorane$'; }
# restart_tray   stops the window manager that holds the tray and starts it again, as when
#   the shell restarts; Wine keeps the icons in a window of its own meanwhile
restart_tray() {
  wine_env_kill icewm
  wine_env_wait 10 no_tray_icon || return 1
  ICEWM_PRIVCFG="$WINE_ENV_DIR/icewm" HOME="$WINE_ENV_DIR/home" \
    wine_env_bg icewm icewm --config="$WINE_ENV_DIR/icewm/preferences"
  wine_env_wait 10 _wine_env_tray_ready
}
# make_six_tracks DIR   a1.mp3 .. a6.mp3, one-minute tones without title tags (so the title
#   line shows the display names), for tests that need a playlist rather than particular sounds
make_six_tracks() {
  local n
  mkdir -p "$1"
  make_track "$1/a1.mp3" 60 440 || return 1
  for n in a2 a3 a4 a5 a6; do cp "$1/a1.mp3" "$1/$n.mp3"; done
}
