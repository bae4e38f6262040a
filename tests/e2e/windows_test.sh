#!/usr/bin/env bash
# The three windows held together: the switches, dragging by the background and by the
# time labels, docking on activation, snapping back, and the joined picture.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
e2e_setup
check "the player starts" app_start

e2e_log "switches"
click_control main pl   # "PL"
check "PL shows the playlist window" app_window_visible playlist
check_eq "docked at the main window's right edge" "290 0" "$(window_origin playlist)"
check_eq "playlist window is 169 x 178" "290 0 459 178" "$(window_rect playlist)"
click_control main option   # "Option"
check "Option shows the options strip" app_window_visible options
check_eq "docked at the main window's bottom edge" "0 120" "$(window_origin options)"
check_eq "options strip is 290 x 58" "0 120 290 178" "$(window_rect options)"
click_control main option
check "Option again hides it" app_window_hidden options
click_control main option
check "and shows it again" app_window_visible options

e2e_log "mouse rules of the labels and buttons"
click_at 150 50          # the title line: a left press does not drag
check_eq "a left press on the title line does not move the window" "0 0" "$(window_origin main)"
drag 105 25 40 40        # the "/" separator swallows presses: no drag from there
check_eq "a drag from the separator does not move the window" "0 0" "$(window_origin main)"
click_at 105 25 3
check "a right press on the separator opens no menu" bash -c "! wine '$PROBE' windows 2>/dev/null | grep -q 'class=#32768 visible=1 '"
click_at 40 75 3         # the "Play" button
check "a right press on a button opens no menu" bash -c "! wine '$PROBE' windows 2>/dev/null | grep -q 'class=#32768 visible=1 '"
click_at 250 10 2        # middle button on the background
check_eq "a middle press moves nothing" "0 0" "$(window_origin main)"
check "and opens no menu" bash -c "! wine '$PROBE' windows 2>/dev/null | grep -q 'class=#32768 visible=1 '"
click_at 150 50 3
check "a right press on the title line opens the main menu" wine_env_wait 5 popup_menu_open
check "which closes on a click elsewhere" close_popup_menu
click_at 250 10 3
check "a right press on the background opens the main menu" wine_env_wait 5 popup_menu_open
close_popup_menu

xdotool mousemove 250 10; sleep 0.2; xdotool click 1; sleep 0.5   # a quick click, no drag
xdotool mousemove 400 300; sleep 0.3; xdotool mousemove 420 320; sleep 0.5
check_eq "a quick click on the background leaves the window where it was" "0 0" "$(window_origin main)"
click_at 1000 700          # ends a move a window manager might still be making

e2e_log "drag by the background"
drag 250 10 100 60
check_eq "the main window follows the pointer" "100 60" "$(window_origin main)"
check_eq "the playlist window lands docked" "390 60" "$(window_origin playlist)"
check_eq "the options strip lands docked" "100 180" "$(window_origin options)"
click_control main pl   # hide the playlist window, then drag again
check "PL hides the playlist window" app_window_hidden playlist
drag 350 70 50 20
check_eq "main window moved" "150 80" "$(window_origin main)"
check_eq "the hidden playlist window was docked too" "440 80" "$(window_origin playlist)"
click_control main pl
check "PL shows it" app_window_visible playlist
check_eq "found in its place" "440 80" "$(window_origin playlist)"

e2e_log "drag by the elapsed time"
drag 190 110 60 30        # the elapsed time lies at 32..97, 17..50 of the main window
check_eq "the main window moves" "210 110" "$(window_origin main)"
check_eq "the playlist window stays behind" "440 80" "$(window_origin playlist)"
check_eq "the options strip stays behind" "150 200" "$(window_origin options)"
click_at 445 85           # a click into the playlist window activates it
check_eq "activated, the playlist window docks" "500 110" "$(window_origin playlist)"
click_at 153 250          # the options strip's background, below its check boxes
check_eq "activated, the options strip docks" "210 230" "$(window_origin options)"

e2e_log "drag an attached window away"
xdotool mousemove 503 113; sleep 0.2; xdotool mousedown 1; sleep 0.3
for i in 1 2 3 4 5 6 7 8; do xdotool mousemove $((503 + 10 * i)) $((113 + 10 * i)); sleep 0.05; done
sleep 0.3
check_eq "while the button is held it follows the pointer" "580 190" "$(window_origin playlist)"
xdotool mouseup 1; sleep 0.8
check_eq "released, it snaps back" "500 110" "$(window_origin playlist)"
drag 213 285 -40 60
check_eq "the options strip snaps back too" "210 230" "$(window_origin options)"
check_eq "the main window did not move" "210 110" "$(window_origin main)"

e2e_log "the joined picture"
shot="$E2E_WORK/three.png"
xdotool mousemove 700 600; sleep 0.5
wine_env_screenshot "$shot"
# The main window spans 210..499 x 110..229; its double lines run at y 104/112 and x 272/280
# of its own coordinates and continue into the attached windows across the common edges.
for y in 214 222; do
  check_eq "horizontal line at $y, main side" "0,0,0" "$(pixel "$shot" 499 $y)"
  check_eq "horizontal line at $y, playlist side" "0,0,0" "$(pixel "$shot" 500 $y)"
done
for x in 482 490; do
  check_eq "vertical line at $x, main side" "0,0,0" "$(pixel "$shot" $x 229)"
  check_eq "vertical line at $x, options side" "0,0,0" "$(pixel "$shot" $x 230)"
done
check "between the lines lies the picture, not the line" test "$(pixel "$shot" 499 218)" != "0,0,0"
check "the picture is drawn (not a flat colour)" \
  test "$(convert "$shot" -crop 290x120+210+110 -colorspace gray -format '%[fx:standard_deviation>0.03]' info:-)" = 1
mkdir -p "$SORANE_BIN_DIR/../screenshots"
convert "$shot" -crop 460x180+205+105 +repage "$SORANE_BIN_DIR/../screenshots/three-windows.png"

e2e_log "Alt+F4"
# A middle press on the background activates a window without dragging it or opening a
# menu; the keyboard focus then follows.
alt_f4_in() {
  click_at "$2" "$3" 2
  xdotool windowfocus --sync "$(x11_window "$1")" 2>/dev/null
  xdotool key --delay 80 alt+F4; sleep 1
}
alt_f4_in Form2 660 280
check "Alt+F4 hides the playlist window" app_window_hidden playlist
check "the player runs on" app_running sorane
check "with its main window" app_window_visible main
alt_f4_in Sorane 460 120
check "Alt+F4 on the main window ends the run the orderly way" app_wait_exit sorane 20
check "having written the settings" test -f "$APP_DIR/Sorane.ini"
