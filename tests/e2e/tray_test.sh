#!/usr/bin/env bash
# The notification-area icon: its tooltip, a left press bringing back exactly the windows
# that were on, docked; a middle press doing nothing; a right press opening the main menu,
# which closes on a click elsewhere; always-on-top chosen there while everything is hidden;
# the icon added again for a shell that announces itself, and back after the tray restarts;
# and gone at the exit.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
e2e_setup

ini="$APP_DIR/Sorane.ini"
printf '[Window]\r\nPL=1\r\nOption=0\r\n' >"$ini"
check "the player starts" app_start
check "with the main window and the playlist window" wine_env_wait 5 visible_windows_are "main playlist"
check "its icon is in the tray" wine_env_wait 10 has_tray_icon
icon=$(tray_icon)
xdotool mousemove --window "$icon" 12 12
check "the icon's tooltip says Sorane" wine_env_wait 10 tray_tip_shown

e2e_log "a shell that starts anew"
shell_out="$E2E_WORK/shell.txt"
probe shell 1.5 >"$shell_out"
check "the stand-in shell is the one programs find" grep -q '^shell ready first=1$' "$shell_out"
check_eq "told that the shell has started, the player adds its icon again, once" 1 \
  "$(grep -c '^notify message=0 ' "$shell_out")"
added=$(grep '^notify message=0 ' "$shell_out")
check "for the main window, with the icon, tooltip and callback flags" \
  grep -q ' owner=SoraneForm1 uid=[1-9][0-9]* flags=7 callback=1025 tip=Sorane$' <<<"$added"
check "the real tray still has the icon" has_tray_icon

e2e_log "hide all, then a left press on the icon"
drag 60 30 100 80   # by the elapsed time: only the main window moves
check_eq "the main window moved alone" "100 80|290 0" "$(window_origin main)|$(window_origin playlist)"
keys_in main ctrl+d
check "Ctrl+D hides every window" wine_env_wait 3 visible_windows_are ""
check "the icon stays" has_tray_icon
tray_click 2
check "a middle press on the icon brings nothing back" visible_windows_are ""
tray_click 1
check "a left press brings back the main window and the playlist window, whose flag is 1" \
  wine_env_wait 3 visible_windows_are "main playlist"
check_eq "the main window where it was" "100 80" "$(window_origin main)"
check_eq "the playlist window docked to it" "390 80" "$(window_origin playlist)"
keys_in main ctrl+d
wine_env_wait 3 visible_windows_are ""
w=$(tray_icon); xdotool mousemove --window "$w" 12 12; sleep 0.3; xdotool click --repeat 2 --delay 80 1; sleep 0.6
check "a double-click brings them back too" wine_env_wait 3 visible_windows_are "main playlist"

e2e_log "a right press on the icon"
keys_in main ctrl+d
wine_env_wait 3 visible_windows_are ""
tray_click 3
check "opens the main menu" wine_env_wait 5 popup_menu_open
check_eq "all eleven items" 11 "$(menu_rows | wc -l)"
check "and shows no window" visible_windows_are ""
click_at 600 400
check "a click elsewhere closes the menu" wine_env_wait 5 menu_closed
check "still nothing shown" visible_windows_are ""
tray_click 3
wine_env_wait 5 popup_menu_open
choose_in_menu a
check "常に手前に表示(&A) from the icon shows all three windows, the options strip's flag being 0" \
  wine_env_wait 5 visible_windows_are "main playlist options"
for w in main playlist options; do check "$w on top" is_topmost "$w"; done
check_eq "the options strip docked" "100 200" "$(window_origin options)"

e2e_log "the tray restarts"
check "the icon leaves the tray with it, and the tray comes back" restart_tray
check "the icon is back" wine_env_wait 10 has_tray_icon
icon=$(tray_icon)
xdotool mousemove --window "$icon" 12 12
check "with its tooltip" wine_env_wait 10 tray_tip_shown
# Keys do not reach Wine's windows any more once the window manager has been replaced: from
# here on the mouse does everything.
tray_click 3
wine_env_wait 5 popup_menu_open
click_menu_item 9   # 最小化(&D)
check "最小化(&D) from the icon hides every window" wine_env_wait 3 visible_windows_are ""
tray_click 1
check "and a left press on the icon brings back the windows whose flag is 1" \
  wine_env_wait 3 visible_windows_are "main playlist"

e2e_log "exit from the icon's menu"
# Straight to the file, so that each line is there as soon as the shell prints it.
wine "$PROBE" shell 8 >"$shell_out" 2>/dev/null &
_wine_env_savepid $! shell
shell_said() { tr -d '\r' <"$shell_out" | grep -q "$1"; }
check "a stand-in shell is told of the icon" wine_env_wait 5 shell_said '^notify message=0 '
tray_click 3
wine_env_wait 5 popup_menu_open
click_menu_item 10   # 終了(&Q)
check "終了(&Q) ends the run" app_wait_exit sorane 20
check "the player's windows are gone" no_player_window
check "and its icon" wine_env_wait 5 no_tray_icon
app_wait_exit shell 10; wine_env_kill shell
read -r window uid < <(tr -d '\r' <"$shell_out" |
  sed -n 's/^notify message=0 window=\([^ ]*\) owner=[^ ]* uid=\([0-9]*\) .*/\1 \2/p')
check "the icon was taken away after the main window: its removal reached the shell" \
  shell_said "^notify message=2 window=$window owner= uid=$uid "
check_eq "the flags as they were, always-on-top on" "PL=1|Option=0|Always=1|" \
  "$(sed -n '/^\[Window\]/,/^\[/{/^[A-Za-z]/p}' "$ini" >"$E2E_WORK/window.ini"; crlf_text "$E2E_WORK/window.ini")"
