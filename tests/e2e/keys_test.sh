#!/usr/bin/env bash
# Every key of the dispatcher pressed in each of the three windows, with its effect; the
# Delete combinations that do nothing and the one that clears; Ctrl+Shift+Q; and the hot-key
# poll, which runs Next on every tick while Ctrl+Shift+N is held.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
e2e_setup

media="$E2E_WORK/media"
make_six_tracks "$media"
names() { list_names form2 301 | tr '\n' ' ' | sed 's/ $//'; }
names_are() { [ "$(names)" = "$1" ]; }
title_is() { [ "$(title_text)" = "$1" ]; }
elapsed_runs() { [ "$(elapsed_text)" != "00:00" ]; }
all_topmost() { is_topmost form1 && is_topmost form2 && is_topmost form3; }
none_topmost() { not_topmost form1 && not_topmost form2 && not_topmost form3; }
# start_run   a fresh run with the three windows and the playlist a1..a4
start_run() {
  write_list "$APP_DIR/Sorane.lst" "$media/a1.mp3" "$media/a2.mp3" "$media/a3.mp3" "$media/a4.mp3"
  printf '[Window]\r\nPL=1\r\nOption=1\r\n' >"$APP_DIR/Sorane.ini"
  app_start sorane && wine_env_wait 5 visible_forms_are "form1 form2 form3"
}

# keys_of_window FORM QUIT_KEY QUIT_NAME   presses every key of the dispatcher in that window
keys_of_window() {
  local w=$1 quit=$2 quit_name=$3 others saved="$E2E_WORK/saved-$1.lst" expected n
  others=$(for f in form1 form2 form3; do [ "$f" != "$w" ] && echo "$f"; done)
  e2e_log "keys in $w"
  check "a fresh run" start_run
  check "$w is the active window" focus_form "$w"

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
  check "$w: Ctrl+R ticks the random box" box_is 401 1
  keys_in "$w" ctrl+r
  check "$w: and unticks it" box_is 401 0
  keys_in "$w" ctrl+t
  check "$w: Ctrl+T ticks the repeat box" box_is 402 1
  keys_in "$w" ctrl+t
  check "$w: and unticks it" box_is 402 0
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

  probe select form2 301 1 2
  keys_in "$w" ctrl+Delete
  sleep 0.3
  check_eq "$w: Ctrl+Delete removes nothing" "a1 a2 a3 a4 a5 a6" "$(names)"
  keys_in "$w" alt+Delete
  sleep 0.3
  check_eq "$w: Alt+Delete removes nothing" "a1 a2 a3 a4 a5 a6" "$(names)"
  keys_in "$w" Delete
  check "$w: Delete removes the selected entries" wine_env_wait 3 names_are "a1 a4 a5 a6"
  keys_in "$w" shift+Delete
  check "$w: Shift+Delete clears the playlist" wine_env_wait 3 list_count_is form2 0
  check "$w: both lists" list_count_is form4 0
  keys_in "$w" ctrl+o
  check "$w: Ctrl+O opens the Open dialog" wine_env_wait 10 dialog_shown 開く
  dialog_enter "$(wine_env_winpath "$saved")"
  check "$w: the list file's entries are appended" wine_env_wait 3 names_are "a1 a2 a3 a4 a5 a6"
  if [ "$w" = form3 ]; then
    keys_in "$w" shift+alt+Delete
    check "$w: Shift+Alt+Delete clears the playlist too" wine_env_wait 3 list_count_is form2 0
  fi

  for n in $others; do probe show "$n" 0; done
  wine_env_wait 3 visible_forms_are "$w"
  keys_in "$w" ctrl+f
  check "$w: Ctrl+F shows the windows again" wine_env_wait 3 visible_forms_are "form1 form2 form3"
  keys_in "$w" ctrl+d
  check "$w: Ctrl+D hides all three" wine_env_wait 3 visible_forms_are ""
  tray_click 1
  check "$w: the tray icon brings them back" wine_env_wait 3 visible_forms_are "form1 form2 form3"

  expected=$(list_names form4 301 | while read -r p; do printf '%s|' "$p"; done)
  keys_in "$w" "$quit"
  check "$w: $quit_name ends the run" app_wait_exit sorane 20
  check_eq "$w: having saved the playlist" "$expected|" "$(crlf_text "$APP_DIR/Sorane.lst")"
}

keys_of_window form1 ctrl+q Ctrl+Q
keys_of_window form2 ctrl+q Ctrl+Q
keys_of_window form3 ctrl+q Ctrl+Q
e2e_log "Ctrl+Shift+Q"
check "a fresh run" start_run
keys_in form2 ctrl+shift+q
check "Ctrl+Shift+Q ends the run like Ctrl+Q" app_wait_exit sorane 20

e2e_log "the hot-key poll"
tracks=()
for i in $(seq -w 1 30); do cp "$media/a1.mp3" "$media/n$i.mp3"; tracks+=("$media/n$i.mp3"); done
write_list "$APP_DIR/Sorane.lst" "${tracks[@]}"
rm -f "$APP_DIR/Sorane.ini"
check "the player starts with thirty entries" app_start
check_eq "thirty" 30 "$(list_count form2)"
# played   the number of the entry that plays, from the title line
played() { title_text | sed -n 's/^ n0*\([0-9]*\)$/\1/p'; }
check "the main window is the active window" focus_form form1
# Held for less than the key repeat's delay (660 ms), so that the key-down is seen once.
t0=$(date +%s%N)
xdotool keydown ctrl shift n; sleep 0.4; xdotool keyup n shift ctrl
held_ms=$((($(date +%s%N) - t0) / 1000000))
keys_in form1 ctrl+m
wine_env_wait 5 elapsed_runs
first=$(played)
e2e_log "Ctrl+Shift+N held for $held_ms ms: entry ${first:-?} plays"
check "Ctrl+Shift+N held moved on by more than one entry (the poll runs Next on each tick)" \
  test "${first:-1}" -gt 2
keys_in form1 ctrl+v
xdotool keydown ctrl n; sleep 0.4; xdotool keyup n ctrl
keys_in form1 ctrl+m
wine_env_wait 5 elapsed_runs
second=$(played)
check_eq "Ctrl+N held as long moves on by one: the poll wants Shift as well" \
  "$(((${first:-0} % 30) + 1))" "$second"
keys_in form1 ctrl+v
xdotool keydown ctrl n; sleep 1.5; xdotool keyup n ctrl
keys_in form1 ctrl+m
wine_env_wait 5 elapsed_runs
third=$(played)
e2e_log "Ctrl+N held for 1.5 s: from entry ${second:-?} to ${third:-?}"
check "held past the key repeat's delay, Ctrl+N steps on with every repeat" \
  test $(((${third:-0} - ${second:-0} + 30) % 30)) -gt 3
keys_in form1 ctrl+q
check "the run ends" app_wait_exit sorane 20
