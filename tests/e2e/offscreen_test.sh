#!/usr/bin/env bash
# A main window that the settings place where no screen is (a monitor unplugged, a settings
# file edited by hand) is brought back wholly onto the screen; one that shows a piece of
# itself stays where it was. What is written at exit is the place on the screen. Run without
# a window manager, which would move a window placed partly off the screen by itself.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
export WINE_ENV_WM=none
e2e_setup

# The 1024 x 768 screen is the whole work area without a window manager's bars.
# placed X Y PL OPTION   starts the player with the main window at X, Y twips
placed() {
  printf '[Position]\r\nX=%s\r\nY=%s\r\n[Window]\r\nPL=%s\r\nOption=%s\r\n' "$1" "$2" "$3" "$4" \
    >"$APP_DIR/Sorane.ini"
  app_start sorane
}
# close_player   the orderly end, as Alt+F4 asks for it
close_player() { probe post main 0x0010 0 0 >/dev/null; app_wait_exit sorane 20; }

while IFS='|' read -r what x y want; do
  e2e_log "$what"
  check "the player starts" placed "$x" "$y" 1 1
  check_eq "the main window is at $want" "$want" "$(window_origin main)"
  read -r l t <<<"$want"
  check_eq "the playlist window follows" "$((l + 290)) $t" "$(window_origin playlist)"
  check_eq "the options strip follows" "$l $((t + 120))" "$(window_origin options)"
  close_player
  check_eq "the place on the screen is written at exit" "$((l * 15)) $((t * 15))" "$(ini_value X) $(ini_value Y)"
done <<'EOF_CASES'
far beyond the bottom right|30000|30000|734 648
far beyond the top left|-30000|-30000|0 0
12 pixels inside the right edge|15180|600|734 40
100 pixels inside the right edge stays|13860|600|924 40
EOF_CASES

e2e_log "the display changes while the player runs"
check "the player starts" placed 13860 600 0 0
drag 930 50 90 0   # by its background, until 14 pixels are left on the screen
check_eq "dragged mostly off the screen" "1014 40" "$(window_origin main)"
probe send main 0x007E 32 $(( (768 << 16) | 1024 )) >/dev/null   # WM_DISPLAYCHANGE
check_eq "a change of the display brings it back" "734 40" "$(window_origin main)"
close_player
