#!/usr/bin/env bash
# The player at 100, 125, 150 and 200 % display scale: every window and control at its size
# in pixels for the scale, the controls pressed where they are drawn, dragging and snapping
# back, the place kept in twips of the system's scale, a move onto a monitor of another
# scale (WM_DPICHANGED), and pictures painted for the scale rather than stretched.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
e2e_setup
make_track "$E2E_WORK/tone.mp3" 20 440 "Scaled"

# Twips to pixels at a scale, the nearest pixel, as the player rounds.
px() { echo $(( ($1 * $2 * 2 + 1440) / 2880 )); }
# Each window's controls, front first: name, then left, top, width and height in twips.
MAIN_CONTROLS="option 3120 600 735 255
pl 3120 360 735 255
eject 3120 960 735 375
next 2400 960 735 375
prev 1680 960 735 375
stop 960 960 735 375
play 240 960 735 375
title 240 670 2625 170
total 1800 255 975 375
separator 1440 240 375 375
elapsed 480 255 975 495
time_strip 240 315 2625 255"
PLAYLIST_CONTROLS="names 120 360 2055 1980
heading 600 120 1215 255"
OPTIONS_CONTROLS="repeat 2160 120 1695 375
random 240 120 1695 375"
# expected_children WINDOW DPI CONTROLS   "name left,top,right,bottom" on the screen, front first
expected_children() {
  local l t r b name x y w h
  read -r l t r b <<<"$(window_rect "$1")"
  while read -r name x y w h; do
    echo "$name $((l + $(px "$x" "$2"))),$((t + $(px "$y" "$2"))),$((l + $(px "$x" "$2") + $(px "$w" "$2"))),$((t + $(px "$y" "$2") + $(px "$h" "$2")))"
  done <<<"$3"
}
actual_children() { probe children "$1" | sed -n 's/^child id=[0-9]* name=\([^ ]*\) .* rect=\([-0-9,]*\) .*/\1 \2/p'; }
# start_at DPI INI   the player at that scale, with that settings file (empty: none)
start_at() {
  wine_env_set_dpi "$1" >/dev/null 2>&1
  if [ -n "$2" ]; then printf '%s' "$2" >"$APP_DIR/Sorane.ini"; else rm -f "$APP_DIR/Sorane.ini"; fi
  app_start sorane
}
exit_player() { keys_in main ctrl+q; app_wait_exit sorane 20; }

write_list "$APP_DIR/Sorane.lst" "$E2E_WORK/tone.mp3"
SHOTS="$SORANE_BIN_DIR/../screenshots"
mkdir -p "$SHOTS"
for dpi in 96 120 144 192; do
  e2e_log "at $dpi dpi"
  check "the player starts at $dpi dpi" start_at $dpi $'[Window]\r\nPL=1\r\nOption=1\r\n'
  w1=$(px 4350 $dpi) h1=$(px 1800 $dpi) w2=$(px 2535 $dpi) h2=$(px 2670 $dpi) h3=$(px 870 $dpi)
  check_eq "main window $w1 x $h1" "0 0 $w1 $h1" "$(window_rect main)"
  check_eq "playlist window $w2 x $h2, at the main window's right edge" "$w1 0 $((w1 + w2)) $h2" "$(window_rect playlist)"
  check_eq "options strip $w1 x $h3, at its bottom edge" "0 $h1 $w1 $((h1 + h3))" "$(window_rect options)"
  check_eq "the main window's controls" "$(expected_children main $dpi "$MAIN_CONTROLS")" "$(actual_children main)"
  check_eq "the playlist window's controls" "$(expected_children playlist $dpi "$PLAYLIST_CONTROLS")" "$(actual_children playlist)"
  check_eq "the options strip's controls" "$(expected_children options $dpi "$OPTIONS_CONTROLS")" "$(actual_children options)"
  xdotool mousemove 1000 700; sleep 0.3
  wine_env_screenshot "$E2E_WORK/shot-$dpi.png"
  convert "$E2E_WORK/shot-$dpi.png" -crop "$((w1 + w2))x$((h1 + h3 > h2 ? h1 + h3 : h2))+0+0" +repage \
    "$SHOTS/scale-$dpi.png"

  click_control options random
  check_soon "a click on the random box ticks it" 1 box_value random
  click_control main pl
  check "a click on PL hides the playlist window" wine_env_wait 5 app_window_hidden playlist
  click_control main pl
  check "and another shows it" wine_env_wait 5 app_window_visible playlist
  click_control main play
  check_soon "a click on Play plays the track" " Scaled" title_text
  click_control main stop

  if [ $dpi = 144 ]; then
    e2e_log "dragging at 144 dpi"
    drag $((w1 - 20)) 8 150 60
    check_eq "the main window follows the pointer to (150, 60)" "150 60" "$(window_origin main)"
    check_eq "the playlist window lands docked" "$((150 + w1)) 60" "$(window_origin playlist)"
    check_eq "the options strip lands docked" "150 $((60 + h1))" "$(window_origin options)"
    drag $((150 + w1 + w2 - 10)) $((60 + h2 - 8)) 60 40
    check_eq "the playlist window snaps back" "$((150 + w1)) 60" "$(window_origin playlist)"
    drag 155 $((60 + h1 + h3 - 6)) 50 30
    check_eq "the options strip snaps back" "150 $((60 + h1))" "$(window_origin options)"
    exit_player
    check_eq "kept in twips of the scale, 10 a pixel: X" 1500 "$(ini_value X)"
    check_eq "and Y" 600 "$(ini_value Y)"
    check "started again at 144 dpi" start_at 144 "$(cat "$APP_DIR/Sorane.ini")"
    check_eq "it is where it was left" "150 60" "$(window_origin main)"
    exit_player
    check "started at 96 dpi with the same settings" start_at 96 "$(cat "$APP_DIR/Sorane.ini")"
    check_eq "the same twips are (100, 40) there" "100 40" "$(window_origin main)"
  fi
  exit_player
done
cp "$SHOTS/scale-96.png" "$SHOTS/scale-192.png" "$E2E_WORK/" 2>/dev/null

e2e_log "a move onto a monitor of 144 dpi"
check "the player starts at 96 dpi" start_at 96 $'[Position]\r\nX=1500\r\nY=1500\r\n[Window]\r\nPL=1\r\nOption=1\r\n'
w1=$(px 4350 144) h1=$(px 1800 144) w2=$(px 2535 144) h2=$(px 2670 144) h3=$(px 870 144)
check "WM_DPICHANGED is taken" probe dpichanged main 144 200 80 $((200 + w1)) $((80 + h1))
check_eq "the main window at 144-dpi size, at the suggested place" "200 80 $((200 + w1)) $((80 + h1))" "$(window_rect main)"
check_eq "the playlist window at 144-dpi size, joined" "$((200 + w1)) 80 $((200 + w1 + w2)) $((80 + h2))" "$(window_rect playlist)"
check_eq "the options strip at 144-dpi size, joined" "200 $((80 + h1)) $((200 + w1)) $((80 + h1 + h3))" "$(window_rect options)"
check_eq "the controls follow" "$(expected_children main 144 "$MAIN_CONTROLS")" "$(actual_children main)"
check_eq "the list follows" "$(expected_children playlist 144 "$PLAYLIST_CONTROLS")" "$(actual_children playlist)"
click_control main pl
check "PL is pressed where it is drawn now" wine_env_wait 5 app_window_hidden playlist
exit_player

e2e_log "pictures painted for 200 %, not stretched"
# The backgrounds below the controls: the options strip's bottom band, the playlist
# window's below its list. At 96 dpi the strip is at (0, 120) and the band at y 36-55,
# x 0-259; the playlist window at (290, 0), its band y 158-175, x 0-159. At 192 all doubles.
band() { convert "$1" -crop "$2" +repage -colorspace gray "$3"; }
band "$E2E_WORK/shot-96.png" 260x20+0+156 "$E2E_WORK/o96.png"
band "$E2E_WORK/shot-192.png" 520x40+0+312 "$E2E_WORK/o192.png"
band "$E2E_WORK/shot-96.png" 160x18+290+158 "$E2E_WORK/p96.png"
band "$E2E_WORK/shot-192.png" 320x36+580+316 "$E2E_WORK/p192.png"
# rmse A B   the root-mean-square difference of two pictures of one size, 0 to 1
rmse() { compare -metric RMSE "$1" "$2" null: 2>&1 | sed -n 's/.*(\([0-9.e-]*\)).*/\1/p'; }
# detail A   how much fine detail a picture has: its difference from itself softened
detail() { convert "$1" -blur 0x1 "$1.soft.png"; rmse "$1" "$1.soft.png"; }
for b in o p; do
  convert "$E2E_WORK/${b}96.png" -filter point -resize 200% "$E2E_WORK/${b}96-nearest.png"
  convert "$E2E_WORK/${b}96.png" -filter triangle -resize 200% "$E2E_WORK/${b}96-bilinear.png"
  apart=$(rmse "$E2E_WORK/${b}192.png" "$E2E_WORK/${b}96-nearest.png")
  sharp=$(detail "$E2E_WORK/${b}192.png") soft=$(detail "$E2E_WORK/${b}96-bilinear.png")
  e2e_log "band $b: rmse against the nearest-neighbour 2x $apart; detail $sharp against the bilinear 2x's $soft"
  check "band $b at 192 dpi is not the 96-dpi picture enlarged" awk -v a="$apart" 'BEGIN { exit !(a > 0.02) }'
  check "band $b at 192 dpi has finer detail than a smoothed enlargement" \
    awk -v s="$sharp" -v b="$soft" 'BEGIN { exit !(s > 1.5 * b) }'
done
