#!/usr/bin/env bash
# The keyboard focus in the three windows, moved by real key presses: Tab and Shift+Tab
# through the controls in the order they were created, the first control focused when a
# window is activated (the list in the playlist window, where the arrow keys then move the
# selection), Space on a focused button and check box acting as a click, the focus
# rectangle on screen, and dispatcher keys with the focus on a control.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
e2e_setup

media="$E2E_WORK/media"
make_six_tracks "$media"
check "the player starts with its three windows, all three shown" start_on_four_tracks "$media"

# focused   "WINDOW CONTROL" of the control with the keyboard focus, the window by its class
focused() {
  probe focus main | sed -n 's/^focus root=SoraneForm[0-9] window=\([^ ]*\) id=[0-9]* name=\([^ ]*\) .*/\1 \2/p'
}
focus_is() { [ "$(focused)" = "$1 $2" ]; }
# tab_walk WINDOW KEY COUNT   presses KEY in WINDOW COUNT times; the focused control after each
tab_walk() {
  local i out=
  for i in $(seq 1 "$3"); do keys_in "$1" "$2"; out="$out $(focused | cut -d' ' -f2)"; done
  echo "${out# }"
}
# selected   the indexes of the selected entries of the playlist
selected() {
  probe list playlist names | sed -n 's/^item \([0-9]*\) selected=1 .*/\1/p' | tr '\n' ' ' | sed 's/ $//'
}
names() { list_names playlist names | tr '\n' ' ' | sed 's/ $//'; }
names_are() { [ "$(names)" = "$1" ]; }
title_is() { [ "$(title_text)" = "$1" ]; }
elapsed_runs() { [ "$(elapsed_text)" != "00:00" ]; }
# focus_dots BUTTON   how many dark pixels the row three pixels inside a main-window button's top
#   edge has on screen: the dotted focus rectangle runs there, the white face elsewhere
focus_dots() {
  local l t r b shot="$E2E_WORK/focus.png"
  read -r l t r b <<<"$(control_rect main "$1")"
  wine_env_screenshot "$shot" || return 1
  convert "$shot" -crop "$((r - l - 8))x1+$((l + 4))+$((t + 3))" +repage -colorspace gray \
    -threshold 50% txt:- | grep -c 'gray(0)\|#000000'
}
# main_menu_marks   the check marks of the main menu, opened on the options strip's background
main_menu_marks() {
  local l t r b
  read -r l t r b <<<"$(window_rect options)"
  open_menu_at $((l + 150)) $((t + 48)) || return 1
  menu_marks
  choose_in_menu Escape
}

e2e_log "main window"
check "the main window is activated" focus_window main
check "it gives the focus to its first button, Option" focus_is main option
check_eq "Tab steps through the buttons in the order they were made, round to the first" \
  "pl eject next prev stop play option" "$(tab_walk main Tab 7)"
check_eq "Shift+Tab steps back the same way" \
  "play stop prev next eject pl option" "$(tab_walk main shift+Tab 7)"
check "Tab ran no command: no dialog opened" boxes_are 0
check_eq "and no window was hidden" "main playlist options" "$(visible_windows)"

tab_walk main shift+Tab 1 >/dev/null
check "Play has the focus" focus_is main play
check "its focus rectangle is drawn" test "$(focus_dots play)" -gt 10
check_eq "and no other button shows one" 0 "$(focus_dots stop)"
keys_in main space
check "Space on Play plays the current entry" wine_env_wait 5 title_is " a1"
check "and its time runs" wine_env_wait 5 elapsed_runs
tab_walk main shift+Tab 1 >/dev/null
check "Shift+Tab: Stop has the focus" focus_is main stop
check "the focus rectangle went with it" test "$(focus_dots stop)" -gt 10
check_eq "off Play" 0 "$(focus_dots play)"
keys_in main ctrl+n
check "Ctrl+N with the focus on a button plays the next entry" wine_env_wait 5 title_is " a2"
keys_in main space
sleep 0.3
check_eq "Space on Stop stops" "00:00" "$(elapsed_text)"
sleep 1.1
check_eq "and nothing plays on" "00:00" "$(elapsed_text)"
check "the focus stayed on Stop" focus_is main stop

tab_walk main Tab 3 >/dev/null
check "PL has the focus" focus_is main pl
keys_in main space
check "Space on PL hides the playlist window" wine_env_wait 3 visible_windows_are "main options"
keys_in main space
check "pressed again, it shows it" wine_env_wait 3 visible_windows_are "main playlist options"

e2e_log "playlist window"
check "shown, the playlist window is active with the focus in its list" \
  wine_env_wait 3 focus_is playlist names
keys_in playlist Down
check_eq "Down selects the next entry" 1 "$(selected)"
keys_in playlist Down
check_eq "and again" 2 "$(selected)"
keys_in playlist Up
check_eq "Up goes back" 1 "$(selected)"
check_eq "Tab and Shift+Tab keep the focus on the list, its only control" "names names" \
  "$(tab_walk playlist Tab 1) $(tab_walk playlist shift+Tab 1)"
keys_in playlist Delete
check "Delete with the focus in the list removes the selected entry" \
  wine_env_wait 3 names_are "a1 a3 a4"
focus_window main
check "activated again, the main window gives the focus back to PL" focus_is main pl
focus_window playlist
check "and the playlist window to its list" focus_is playlist names

e2e_log "options strip"
focus_window options
check "activated, the options strip gives the focus to its first box, repeat" focus_is options repeat
check_eq "Tab: random, repeat" "random repeat" "$(tab_walk options Tab 2)"
check_eq "Shift+Tab: random, repeat" "random repeat" "$(tab_walk options shift+Tab 2)"
keys_in options space
check "Space ticks the repeat box" box_is repeat 1
check_eq "and the menu marks repeat" "00000010000" "$(main_menu_marks)"
keys_in options ctrl+t
check "Ctrl+T, the focus on the box, unticks it: the mark was in step" box_is repeat 0
keys_in options Tab space
check "Space on the random box ticks it" box_is random 1
check_eq "the menu marks random" "00000100000" "$(main_menu_marks)"
keys_in options minus
check "- unticks the box" box_is random 0
check_eq "and clears the mark" "00000000000" "$(main_menu_marks)"
keys_in options plus
check "+ ticks it" box_is random 1
check_eq "with its mark" "00000100000" "$(main_menu_marks)"
keys_in options ctrl+q
check "Ctrl+Q with the focus on a box ends the run" app_wait_exit sorane 20
check_eq "the settings hold random on and repeat off" \
  "[Window]|PL=1|Option=1|Always=0|[Position]|X=0|Y=0|[Option]|RANDOM=1|REPEAT=0|" \
  "$(crlf_text "$APP_DIR/Sorane.ini")"
