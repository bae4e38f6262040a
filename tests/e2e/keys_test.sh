#!/usr/bin/env bash
# Every key of the dispatcher pressed in each of the three windows, with its effect; the
# Delete combinations that do nothing and the one that clears; Ctrl+Shift+Q; and the hot-key
# poll, which runs Next on every tick while Ctrl+Shift+N is held.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
e2e_setup

media="$E2E_WORK/media"
make_six_tracks "$media"
names() { list_names playlist names | tr '\n' ' ' | sed 's/ $//'; }
names_are() { [ "$(names)" = "$1" ]; }
title_is() { [ "$(title_text)" = "$1" ]; }
elapsed_runs() { [ "$(elapsed_text)" != "00:00" ]; }
all_topmost() { is_topmost main && is_topmost playlist && is_topmost options; }
none_topmost() { not_topmost main && not_topmost playlist && not_topmost options; }

# keys_of_window WINDOW QUIT_KEY QUIT_NAME   presses every key of the dispatcher in that window
keys_of_window() {
  local w=$1 quit=$2 quit_name=$3 others saved="$E2E_WORK/saved-$1.lst" expected n
  others=$(for o in main playlist options; do [ "$o" != "$w" ] && echo "$o"; done)
  e2e_log "keys in $w"
  check "a fresh run" start_on_four_tracks "$media"
  check "$w is the active window" focus_window "$w"

  keys_in "$w" ctrl+m
  check "$w: Ctrl+M plays the current entry" wine_env_wait 5 title_is " a1"
  check "$w: and its time runs" wine_env_wait 5 elapsed_runs
  keys_in "$w" ctrl+n
  check "$w: Ctrl+N plays the next entry" wine_env_wait 5 title_is " a2"
  keys_in "$w" ctrl+b
  check "$w: Ctrl+B plays the previous entry" wine_env_wait 5 title_is " a1"
  wine_env_wait 5 elapsed_runs
  keys_in "$w" ctrl+v
  sleep 0.2
  check_eq "$w: Ctrl+V stops" "00:00" "$(elapsed_text)"
  sleep 1.1
  check_eq "$w: and nothing plays on" "00:00" "$(elapsed_text)"

  keys_in "$w" ctrl+r
  check "$w: Ctrl+R ticks the random box" box_is random 1
  keys_in "$w" ctrl+r
  check "$w: and unticks it" box_is random 0
  keys_in "$w" ctrl+t
  check "$w: Ctrl+T ticks the repeat box" box_is repeat 1
  keys_in "$w" ctrl+t
  check "$w: and unticks it" box_is repeat 0
  keys_in "$w" ctrl+y
  check "$w: Ctrl+Y puts the three windows on top" wine_env_wait 3 all_topmost
  keys_in "$w" ctrl+y
  check "$w: and takes them off" wine_env_wait 3 none_topmost

  keys_in "$w" ctrl+e
  check "$w: Ctrl+E opens the Open dialog" wine_env_wait 10 dialog_shown 開く
  dialog_enter "$(wine_env_winpath "$media/a5.mp3")"
  check "$w: the chosen track is added" wine_env_wait 3 names_are "a1 a2 a3 a4 a5"
  keys_in "$w" ctrl+i
  check "$w: Ctrl+I opens the Open dialog" wine_env_wait 10 dialog_shown 開く
  dialog_enter "$(wine_env_winpath "$media/a6.mp3")"
  check "$w: the chosen track is added" wine_env_wait 3 names_are "a1 a2 a3 a4 a5 a6"
  keys_in "$w" ctrl+s
  check "$w: Ctrl+S opens the Save dialog" wine_env_wait 10 dialog_shown 名前を付けて保存
  dialog_enter "$(wine_env_winpath "$saved")"
  expected=$(for n in a1 a2 a3 a4 a5 a6; do printf '%s|' "$(wine_env_winpath "$media/$n.mp3")"; done)
  check_eq "$w: the playlist is written to the chosen file" "$expected|" "$(crlf_text "$saved")"

  probe select playlist names 1 2
  keys_in "$w" ctrl+Delete
  sleep 0.3
  check_eq "$w: Ctrl+Delete removes nothing" "a1 a2 a3 a4 a5 a6" "$(names)"
  keys_in "$w" alt+Delete
  sleep 0.3
  check_eq "$w: Alt+Delete removes nothing" "a1 a2 a3 a4 a5 a6" "$(names)"
  keys_in "$w" Delete
  check "$w: Delete removes the selected entries" wine_env_wait 3 names_are "a1 a4 a5 a6"
  keys_in "$w" shift+Delete
  check "$w: Shift+Delete clears the playlist" wine_env_wait 3 list_count_is playlist names 0
  check "$w: both lists" list_count_is holder paths 0
  keys_in "$w" ctrl+o
  check "$w: Ctrl+O opens the Open dialog" wine_env_wait 10 dialog_shown 開く
  dialog_enter "$(wine_env_winpath "$saved")"
  check "$w: the list file's entries are appended" wine_env_wait 3 names_are "a1 a2 a3 a4 a5 a6"
  if [ "$w" = options ]; then
    keys_in "$w" shift+alt+Delete
    check "$w: Shift+Alt+Delete clears the playlist too" wine_env_wait 3 list_count_is playlist names 0
  fi

  for n in $others; do probe show "$n" 0; done
  wine_env_wait 3 visible_windows_are "$w"
  keys_in "$w" ctrl+f
  check "$w: Ctrl+F shows the windows again" wine_env_wait 3 visible_windows_are "main playlist options"
  keys_in "$w" ctrl+d
  check "$w: Ctrl+D hides all three" wine_env_wait 3 visible_windows_are ""
  tray_click 1
  check "$w: the tray icon brings them back" wine_env_wait 3 visible_windows_are "main playlist options"

  expected=$(list_names holder paths | while read -r p; do printf '%s|' "$p"; done)
  keys_in "$w" "$quit"
  check "$w: $quit_name ends the run" app_wait_exit sorane 20
  check_eq "$w: having saved the playlist" "$expected|" "$(crlf_text "$APP_DIR/Sorane.lst")"
}

keys_of_window main ctrl+q Ctrl+Q
keys_of_window playlist ctrl+q Ctrl+Q
keys_of_window options ctrl+q Ctrl+Q
e2e_log "Ctrl+Shift+Q"
check "a fresh run" start_on_four_tracks "$media"
keys_in playlist ctrl+shift+q
check "Ctrl+Shift+Q ends the run like Ctrl+Q" app_wait_exit sorane 20

e2e_log "the hot-key poll"
tracks=()
for i in $(seq -w 1 30); do cp "$media/a1.mp3" "$media/n$i.mp3"; tracks+=("$media/n$i.mp3"); done
write_list "$APP_DIR/Sorane.lst" "${tracks[@]}"
rm -f "$APP_DIR/Sorane.ini"
check "the player starts with thirty entries" app_start
check_eq "thirty" 30 "$(list_count playlist names)"
# played   the number of the entry that plays, from the title line
played() { title_text | sed -n 's/^ n0*\([0-9]*\)$/\1/p'; }
check "the main window is the active window" focus_window main
# Held for less than the key repeat's delay (660 ms), so that the key-down is seen once.
t0=$(date +%s%N)
xdotool keydown ctrl shift n; sleep 0.4; xdotool keyup n shift ctrl
held_ms=$((($(date +%s%N) - t0) / 1000000))
keys_in main ctrl+m
wine_env_wait 5 elapsed_runs
first=$(played)
e2e_log "Ctrl+Shift+N held for $held_ms ms: entry ${first:-?} plays"
check "Ctrl+Shift+N held moved on by more than one entry (the poll runs Next on each tick)" \
  test "${first:-1}" -gt 2
keys_in main ctrl+v
xdotool keydown ctrl n; sleep 0.4; xdotool keyup n ctrl
keys_in main ctrl+m
wine_env_wait 5 elapsed_runs
second=$(played)
check_eq "Ctrl+N held as long moves on by one: the poll wants Shift as well" \
  "$(((${first:-0} % 30) + 1))" "$second"
keys_in main ctrl+v
xdotool keydown ctrl n; sleep 1.5; xdotool keyup n ctrl
keys_in main ctrl+m
wine_env_wait 5 elapsed_runs
third=$(played)
e2e_log "Ctrl+N held for 1.5 s: from entry ${second:-?} to ${third:-?}"
check "held past the key repeat's delay, Ctrl+N steps on with every repeat" \
  test $(((${third:-0} - ${second:-0} + 30) % 30)) -gt 3
keys_in main ctrl+q
check "the run ends" app_wait_exit sorane 20
