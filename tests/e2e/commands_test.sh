#!/usr/bin/env bash
# Every item of the two popup menus chosen once by its access key, each with its effect:
# the transport commands, the file dialogs, random, repeat and always-on-top with their
# check marks as drawn in the menu, hide-all and show-all, the list commands and the exit.
# The menus are opened with right presses where a user makes them.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
e2e_setup

media="$E2E_WORK/media"
make_six_tracks "$media"
check "the player starts with its three windows, all three shown" start_on_four_tracks "$media"
names() { list_names playlist names | tr '\n' ' ' | sed 's/ $//'; }
paths() { list_names holder paths | tr '\n' ' ' | sed 's/ $//'; }
check_eq "the auto-saved list is in" "a1 a2 a3 a4" "$(names)"
title_is() { [ "$(title_text)" = "$1" ]; }
elapsed_runs() { [ "$(elapsed_text)" != "00:00" ]; }
# Where to press: the main window's background, the playlist window's background and its
# heading, the options strip's background and its random box, the playlist itself.
main_bg="250 10"; list_bg="450 170"; heading="370 12"; options_bg="150 170"; random_box="60 140"
playlist="360 120"
# shellcheck disable=SC2034 # read by name below, as ${!place}
elapsed="60 30" total="150 30" repeat_box="200 140"
# open_menu_on PLACE   open_menu_at one of these places
open_menu_on() { open_menu_at "${1% *}" "${1#* }"; }

e2e_log "main menu: play, next, previous, stop"
open_menu_on "$main_bg"
check_eq "the main window opens the main menu: eleven items, no marks" "00000000000" "$(menu_marks)"
check_eq "at the pointer" "$main_bg" "$(menu_rect | cut -d' ' -f1,2)"
choose_in_menu p
check "再生(&P) plays the current entry" wine_env_wait 5 title_is " a1"
check "and its time runs" wine_env_wait 5 elapsed_runs
check "the playlist window's background opens the main menu" open_menu_on "$list_bg"
check_eq "eleven items" 11 "$(menu_rows | wc -l)"
choose_in_menu n
check "次トラック(&N) plays the next entry" wine_env_wait 5 title_is " a2"
check "the options strip's background opens it too" open_menu_on "$options_bg"
choose_in_menu b
check "前トラック(&B) plays the previous entry" wine_env_wait 5 title_is " a1"
wine_env_wait 5 elapsed_runs
check "so does the playlist window's heading" open_menu_on "$heading"
choose_in_menu s
check_eq "停止(&S) resets the elapsed time" "00:00" "$(elapsed_text)"
sleep 1.2
check_eq "and nothing plays on" "00:00" "$(elapsed_text)"

for place in elapsed total repeat_box; do
  open_menu_on "${!place}"
  check "a right press on the ${place/_/ } opens the main menu" test "$(menu_rows | wc -l)" = 11
  choose_in_menu Escape
done

e2e_log "main menu: random, repeat, always on top"
check "the random box opens the main menu" open_menu_on "$random_box"
choose_in_menu r
check "ランダム再生(&R) ticks the random box" box_is random 1
open_menu_on "$main_bg"
check_eq "and the menu shows its mark" "00000100000" "$(menu_marks)"
choose_in_menu r
check "chosen again, it unticks the box" box_is random 0
open_menu_on "$main_bg"
check_eq "and clears the mark" "00000000000" "$(menu_marks)"
choose_in_menu k
check "一曲リピート(&K) ticks the repeat box" box_is repeat 1
open_menu_on "$main_bg"
check_eq "with its mark" "00000010000" "$(menu_marks)"
choose_in_menu a
for w in main playlist options; do check "常に手前に表示(&A) puts $w on top" is_topmost $w; done
open_menu_on "$main_bg"
check_eq "the menu marks repeat and always-on-top" "00000011000" "$(menu_marks)"
choose_in_menu a
for w in main playlist options; do check "chosen again, $w is no longer on top" not_topmost $w; done
open_menu_on "$main_bg"
choose_in_menu k
check "repeat is off again" box_is repeat 0
open_menu_on "$main_bg"
check_eq "no marks left" "00000000000" "$(menu_marks)"

e2e_log "main menu: eject"
open_menu_on "$main_bg"
choose_in_menu e
check "取り出し(&E) opens the Open dialog" wine_env_wait 10 dialog_shown 開く
dialog_enter "$(wine_env_winpath "$media/a5.mp3")"
check_soon "the chosen track is added" "a1 a2 a3 a4 a5" names

e2e_log "list menu"
out="$E2E_WORK/saved.lst"
open_menu_on "$playlist"
check_eq "the playlist opens the list menu: five items" 5 "$(menu_rows | wc -l)"
check_eq "at the pointer" "$playlist" "$(menu_rect | cut -d' ' -f1,2)"
check_eq "no marks" "00000" "$(menu_marks)"
choose_in_menu s
check "リスト書き込み(&S) opens the Save dialog" wine_env_wait 10 dialog_shown 名前を付けて保存
dialog_enter "$(wine_env_winpath "$out")"
expected=$(for n in a1 a2 a3 a4 a5; do printf '%s|' "$(wine_env_winpath "$media/$n.mp3")"; done)
check_eq "the list file holds the five paths and a closing empty line" "$expected|" "$(crlf_text "$out")"
open_menu_on "$playlist"
choose_in_menu q
check "全て削除(&Q) empties the playlist" list_count_is playlist names 0
check "and the list of full paths" list_count_is holder paths 0
open_menu_on "$playlist"
choose_in_menu o
check "リスト読み込み(&O) opens the Open dialog" wine_env_wait 10 dialog_shown 開く
dialog_enter "$(wine_env_winpath "$out")"
check_eq "the list file's entries are back" "a1 a2 a3 a4 a5" "$(names)"
open_menu_on "$playlist"
choose_in_menu a
check "曲の追加(&A) opens the Open dialog" wine_env_wait 10 dialog_shown 開く
dialog_enter "$(wine_env_winpath "$media/a6.mp3")"
check_eq "the track is added" "a1 a2 a3 a4 a5 a6" "$(names)"
probe select playlist names 1 3
open_menu_on "$playlist"
choose_in_menu d
check_eq "曲の削除(&D) removes the selected entries" "a1 a3 a5 a6" "$(names)"
check_eq "from both lists" "$(for n in a1 a3 a5 a6; do printf '%s ' "$(wine_env_winpath "$media/$n.mp3")"; done | sed 's/ $//')" "$(paths)"

e2e_log "main menu: hide all, show all"
click_control main option   # the Option switch: the options strip is off now
check "the options strip is switched off" app_window_hidden options
open_menu_on "$main_bg"
choose_in_menu d
check "最小化(&D) hides every window" wine_env_wait 5 visible_windows_are ""
check "the tray icon stays" has_tray_icon
tray_click 3
check "the tray icon's menu is the main menu" test "$(menu_rows | wc -l)" = 11
choose_in_menu f
check "再表示(&F) brings back the main window and the playlist window, whose switch is on" \
  wine_env_wait 5 visible_windows_are "main playlist"
check_eq "docked" "290 0" "$(window_origin playlist)"

e2e_log "main menu: exit"
open_menu_on "$main_bg"
choose_in_menu r
check "random is on once more" box_is random 1
rm -f "$APP_DIR/Sorane.lst" "$APP_DIR/Sorane.ini"
open_menu_on "$main_bg"
choose_in_menu q
check "終了(&Q) ends the run" app_wait_exit sorane 20
check_eq "having written the playlist" \
  "$(for n in a1 a3 a5 a6; do printf '%s|' "$(wine_env_winpath "$media/$n.mp3")"; done)|" "$(crlf_text "$APP_DIR/Sorane.lst")"
check_eq "and the settings: the flags as the menu left them" \
  "[Position]|X=0|Y=0|[Window]|PL=1|Option=0|Always=0|[Option]|RANDOM=1|REPEAT=0|" "$(crlf_text "$APP_DIR/Sorane.ini")"
check "the tray icon is gone" no_tray_icon
