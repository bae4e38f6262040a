#!/usr/bin/env bash
# First start, the controls as a screen reader sees them, and the single-instance guard.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
e2e_setup

e2e_log "first start"
check "the player starts" app_start
check_eq "main window at the top left corner" "0 0" "$(window_origin main)"
check_eq "main window is 290 x 120" "0 0 290 120" "$(window_rect main)"
check_eq "elapsed time" "00:00" "$(control_text main elapsed)"
check_eq "total time" "00:00" "$(control_text main total)"
check_eq "separator" "/" "$(control_text main separator)"
check_eq "title line is empty" "" "$(control_text main title)"
children=$(probe children main)
for caption in Play Stop Prev Next Eject PL Option; do
  check "button \"$caption\" is a real button" grep -q "class=Button .* text=$caption\$" <<<"$children"
done
check_eq "controls in stacking order, front first" \
  "option pl eject next prev stop play title total separator elapsed time_strip" \
  "$(sed -n 's/^child id=[0-9]* name=\([^ ]*\) .*/\1/p' <<<"$children" | tr '\n' ' ' | sed 's/ $//')"
# The tests name controls as ui/windows/control_ids.h does; each name must find its control, and the
# probe refuses a name it does not know (a number too) instead of pressing something else.
check "every control named in ui/windows/control_ids.h is a child of its window" probe controls
while IFS='|' read -r words said; do
  # shellcheck disable=SC2086 # the probe's words, split
  answer=$(probe $words); status=$?
  check_eq "the probe refuses: $words" "2 $said" "$status $answer"
done <<'EOF'
click main plya|unknown control main plya
list playlist 301|unknown control playlist 301
texts nowhere elapsed|unknown window nowhere
EOF
check "playlist window starts hidden" app_window_hidden playlist
check "options strip starts hidden" app_window_hidden options
check "holder window is never shown" app_window_hidden holder
check_eq "the playlist window's heading" "PlayList" "$(control_text playlist heading)"
check_eq "random box caption" "　ランダム再生" "$(control_text options random)"
check_eq "repeat box caption" "　一曲リピート" "$(control_text options repeat)"
check "no taskbar entry: the window is a tool window" \
  bash -c "xprop -id $(x11_window Sorane) _NET_WM_STATE _NET_WM_WINDOW_TYPE 2>/dev/null | grep -qiE 'SKIP_TASKBAR|UTILITY|not found'"

e2e_log "second start"
app_start second >/dev/null 2>&1 &   # its main window never appears; watch for the message
check "the second copy shows a message box" wine_env_wait 30 bash -c "probe() { wine '$PROBE' \"\$@\" 2>/dev/null | tr -d '\r'; }; probe children msgbox | grep -q 'text=既に起動しています。'"
box=$(probe children msgbox)
check "the message box is captioned Sorane" grep -q '^top .* text=Sorane$' <<<"$box"
check "the message box has only an OK button" test "$(grep -c 'class=Button' <<<"$box")" = 1
# Press OK as a user would: the box has the keyboard focus.
wine_env_search --onlyvisible --name '^Sorane$' >/dev/null
box_x11=$(wine_env_search --onlyvisible --name '^Sorane$' | while read -r w; do
  [ "$(xdotool getwindowgeometry "$w" | sed -n 's/.*Geometry: //p')" != "290x120" ] && echo "$w"; done | head -1)
xdotool windowfocus --sync "$box_x11" 2>/dev/null; xdotool key Return
check "the second copy ends after OK" app_wait_exit second 20
check "the first copy runs on" app_running sorane
check "its main window is still shown" app_window_visible main
check_eq "and still where it was" "0 0" "$(window_origin main)"
check "the second copy left no window behind" bash -c "! wine '$PROBE' windows 2>/dev/null | grep -c 'class=SoraneForm1' | grep -qv '^1'"

e2e_log "the files beside the executable follow its name"
probe post main 0x0010 0 0   # a close request runs the exit sequence
check "the first copy exits" app_wait_exit sorane 20
check "it wrote Sorane.ini beside itself" test -f "$APP_DIR/Sorane.ini"
check_eq "an empty playlist is saved as one CR LF" "0d0a" "$(od -An -tx1 "$APP_DIR/Sorane.lst" | tr -d ' \n')"
renamed="$E2E_WORK/renamed"
e2e_install_app "$renamed" "Other Player.exe"
check "a renamed copy starts" app_start renamed "$renamed/Other Player.exe"
probe post main 0x0010 0 0
check "and exits" app_wait_exit renamed 20
check "its settings file bears its own name" test -f "$renamed/Other Player.ini"
check "so does its playlist" test -f "$renamed/Other Player.lst"
check "it wrote no Sorane files" test ! -e "$renamed/Sorane.ini" -a ! -e "$renamed/Sorane.lst"
