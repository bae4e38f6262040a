#!/usr/bin/env bash
# The settings file across runs: the file a first run writes, what a restart brings back
# (position, also a negative one, the attached windows, always-on-top, random and repeat),
# values other than 0 and 1 and lines the player does not know written back as they were;
# the end of a Windows session, which keeps the playlist and the settings, and a run that is
# killed, which keeps nothing; and the order of the exit while a track plays.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
e2e_setup

ini="$APP_DIR/Sorane.ini"
lst="$APP_DIR/Sorane.lst"
media="$E2E_WORK/media"
mkdir -p "$media"
make_track "$media/a1.mp3" 30 440
for n in a2 a3; do cp "$media/a1.mp3" "$media/$n.mp3"; done
names() { list_names playlist names | tr '\n' ' ' | sed 's/ $//'; }
all_topmost() { is_topmost main && is_topmost playlist && is_topmost options; }
none_topmost() { not_topmost main && not_topmost playlist && not_topmost options; }
# main_menu_marks   the check marks of the main menu, opened on the main window's background
main_menu_marks() {
  local l t r b marks
  read -r l t r b <<<"$(window_rect main)"
  open_menu_at $((r - 40)) $((t + 10)) || return 1
  marks=$(menu_marks)
  choose_in_menu Escape
  echo "$marks"
}
# quit   Ctrl+Q in the main window; waits for the run to end
quit() { keys_in main ctrl+q && app_wait_exit sorane 20; }

e2e_log "first start without a settings file"
rm -f "$ini" "$lst"
check "the player starts" app_start
check_eq "the main window at the top left corner" "0 0" "$(window_origin main)"
check_eq "alone" "main" "$(visible_windows)"
check "not on top" not_topmost main
check "random off" box_is random 0
check "repeat off" box_is repeat 0
check_eq "no marks in the main menu" "00000000000" "$(main_menu_marks)"
check "Ctrl+Q ends the run" quit
check_eq "the settings file: three sections, seven keys, CR LF" \
  "[Position]|X=0|Y=0|[Window]|PL=0|Option=0|Always=0|[Option]|RANDOM=0|REPEAT=0|" "$(crlf_text "$ini")"

e2e_log "what a restart brings back"
check "the player starts" app_start
drag 250 10 100 60
check_eq "dragged by its background" "100 60" "$(window_origin main)"
click_control main pl   # PL
click_control main option   # Option
check "the playlist window and the options strip are on" wine_env_wait 3 visible_windows_are "main playlist options"
keys_in main ctrl+y ctrl+r ctrl+t
check "always on top" wine_env_wait 3 all_topmost
check "random ticked" box_is random 1
check "repeat ticked" box_is repeat 1
check "Ctrl+Q ends the run" quit
check_eq "the settings file holds all of it" \
  "[Position]|X=1500|Y=900|[Window]|PL=1|Option=1|Always=1|[Option]|RANDOM=1|REPEAT=1|" "$(crlf_text "$ini")"
check "the player starts again" app_start
check_eq "the main window is where it was" "100 60" "$(window_origin main)"
check "the playlist window and the options strip are back" wine_env_wait 5 visible_windows_are "main playlist options"
check_eq "the playlist window docked" "390 60" "$(window_origin playlist)"
check_eq "the options strip docked" "100 180" "$(window_origin options)"
check "all three on top" all_topmost
check "random ticked" box_is random 1
check "repeat ticked" box_is repeat 1
check_eq "the main menu marks random, repeat and always-on-top" "00000111000" "$(main_menu_marks)"
keys_in main ctrl+y
check "always-on-top can be switched off again" wine_env_wait 3 none_topmost
check "Ctrl+Q ends the run" quit
check_eq "and that is kept" \
  "[Position]|X=1500|Y=900|[Window]|PL=1|Option=1|Always=0|[Option]|RANDOM=1|REPEAT=1|" "$(crlf_text "$ini")"

e2e_log "a negative position, other values and unknown lines"
printf '%s\r\n' "; written by hand" "[Position]" "X=-150" "Y=-45" "[Window]" "PL=2" "Option=1" \
  "Always=abc" "[Option]" "random=1" "REPEAT=-1" "[Later]" "Note=kept" >"$ini"
check "the player starts" app_start
# The window manager keeps on the screen what is moved while shown (the docking attached
# windows), so only the main window's own place shows the saved position.
check_eq "the main window partly off the screen, as saved" "-10 -3" "$(window_origin main)"
check "PL=2 leaves the playlist window hidden, Option=1 shows the options strip" \
  wine_env_wait 3 visible_windows_are "main options"
check "Always=abc is off" none_topmost
check "random=1 in lower case is found" box_is random 1
check "REPEAT=-1 is off" box_is repeat 0
check_eq "the main menu marks random only" "00000100000" "$(main_menu_marks)"
check "Ctrl+Q ends the run" quit
check_eq "every value is written back as it was read, the unknown lines kept" \
  "; written by hand|[Position]|X=-150|Y=-45|[Window]|PL=2|Option=1|Always=abc|[Option]|random=1|REPEAT=-1|[Later]|Note=kept|" \
  "$(crlf_text "$ini")"

e2e_log "always on top with both attached windows off"
printf '[Window]\r\nPL=70000\r\nOption=0\r\nAlways=1\r\n' >"$ini"
check "the player starts" app_start
check "Always=1 shows all three windows, though neither flag is 1" \
  wine_env_wait 5 visible_windows_are "main playlist options"
check "on top" all_topmost
check_eq "the playlist window docked" "290 0" "$(window_origin playlist)"
check_eq "the options strip docked" "0 120" "$(window_origin options)"
check_eq "the main menu marks always-on-top" "00000001000" "$(main_menu_marks)"
check "Ctrl+Q ends the run" quit
check_eq "the flags are written back as read; the missing keys are added" \
  "[Window]|PL=70000|Option=0|Always=1|[Position]|X=0|Y=0|[Option]|RANDOM=0|REPEAT=0|" "$(crlf_text "$ini")"

e2e_log "the end of the session"
printf '[Window]\r\nPL=1\r\nOption=0\r\n' >"$ini"
write_list "$lst" "$media/a1.mp3" "$media/a2.mp3" "$media/a3.mp3"
ini_before=$(crlf_text "$ini"); lst_before=$(crlf_text "$lst")
check "the player starts" app_start
probe select playlist names 1
keys_in main Delete ctrl+t
check_eq "an entry removed" "a1 a3" "$(names)"
check "repeat ticked" box_is repeat 1
check_eq "Windows asks whether the session may end: yes" "result=1" "$(probe send main 0x11 0 0)"
probe send main 0x16 0 0 >/dev/null   # ...but the session goes on after all
check_eq "an end that is called off writes no settings" "$ini_before" "$(crlf_text "$ini")"
check_eq "and no playlist" "$lst_before" "$(crlf_text "$lst")"
probe send main 0x11 0 0 >/dev/null
probe send main 0x16 1 0 >/dev/null  # the session ends
check_eq "the session's end writes the playlist" \
  "$(wine_env_winpath "$media/a1.mp3")|$(wine_env_winpath "$media/a3.mp3")||" "$(crlf_text "$lst")"
check_eq "and the settings" \
  "[Window]|PL=1|Option=0|Always=0|[Position]|X=0|Y=0|[Option]|RANDOM=0|REPEAT=1|" "$(crlf_text "$ini")"
ini_saved=$(crlf_text "$ini"); lst_saved=$(crlf_text "$lst")
check "the player is left as it was until the system ends it" app_window_visible main
app_kill sorane   # as the system does once the session has ended
check_eq "which changes neither file" "$ini_saved|$lst_saved" "$(crlf_text "$ini")|$(crlf_text "$lst")"
check "the next start finds the playlist" app_start
check_eq "as it was at the session's end" "a1 a3" "$(names)"
check "and repeat" box_is repeat 1

e2e_log "a run that is killed"
probe select playlist names 0
keys_in main Delete ctrl+r
check_eq "an entry removed" "a3" "$(names)"
app_kill sorane
check "the run is killed" wine_env_wait 5 no_player_window
check_eq "the settings file is as before" "$ini_saved" "$(crlf_text "$ini")"
check_eq "so is the playlist" "$lst_saved" "$(crlf_text "$lst")"

e2e_log "exit while a track plays"
# A long settings file makes its writing take a while, so that the order of the exit shows.
{ printf '[Notes]\r\n'; for i in $(seq 1 20000); do printf 'line%05d=a line this player does not know\r\n' "$i"; done; } >"$ini"
check "the player starts" app_start
keys_in main ctrl+m
sink_inputs() { pactl list short sink-inputs 2>/dev/null | grep -c .; }
check "a track plays" wine_env_wait 10 bash -c "[ \"\$(pactl list short sink-inputs 2>/dev/null | grep -c .)\" -gt 0 ]"
timeline="$E2E_WORK/exit-timeline"
# One line per look: time, sound streams, shown windows, tray icons, the two files' times.
(
  while [ ! -e "$timeline.stop" ]; do
    # In the order things go at the exit, the last first: a look that finds one of them gone
    # then finds all that go before it gone as well.
    tray=$(wine_env_tray_icons | grep -c .)
    windows=$(wine_env_search --onlyvisible --classname sorane.exe | grep -c .)
    sound=$(sink_inputs)
    printf '%s %s %s %s %s %s\n' "$(date +%s%N)" "$sound" "$windows" "$tray" \
      "$(stat -c %.9Y "$ini" | tr -d .)" "$(stat -c %.9Y "$lst" | tr -d .)"
  done >"$timeline"
) &
_wine_env_savepid $! timeline
sleep 0.5
keys_in main ctrl+q
check "the run ends" app_wait_exit sorane 20
touch "$timeline.stop"; app_wait_exit timeline 5; wine_env_kill timeline
read -r ini_at lst_at <<<"$(tail -1 "$timeline" | awk '{ print $5, $6 }')"
sound_gone_at=$(awk '$2 == 0 { print $1; exit }' "$timeline")
e2e_log "exit: list written at +$(((lst_at - $(head -1 "$timeline" | cut -d' ' -f1)) / 1000000)) ms," \
  "settings done +$(((ini_at - lst_at) / 1000000)) ms later, sound gone +$(((${sound_gone_at:-0} - ini_at) / 1000000)) ms after that"
check "the playlist is written before the settings" test "$lst_at" -lt "$ini_at"
check "the sound goes on until the settings are written" test "${sound_gone_at:-0}" -gt "$ini_at"
# shellcheck disable=SC2016 # an awk program, its fields are awk's
check "no window closes before the sound ends" \
  awk 'NR == 1 { shown = $3 } $2 > 0 && $3 < shown { exit 1 }' "$timeline"
# shellcheck disable=SC2016 # an awk program, its fields are awk's
check "the windows close" awk 'END { exit !($3 == 0) }' "$timeline"
# shellcheck disable=SC2016 # an awk program, its fields are awk's
check "the tray icon stays as long as a window is shown" awk '$3 > 0 && $4 == 0 { exit 1 }' "$timeline" ||
  awk '$3 > 0 && $4 == 0 { print "  timeline: " prev; print "  timeline: " $0 } { prev = $0 }' "$timeline" | head -6
check "and goes after them" no_tray_icon
check_eq "the unknown lines are all still there" 20000 "$(grep -c '^line[0-9]*=a line this player does not know' "$ini")"
check_eq "the settings follow them" "[Position]|X=0|Y=0|[Window]|PL=0|Option=0|Always=0|[Option]|RANDOM=0|REPEAT=0|" \
  "$(tail -n 10 "$ini" >"$E2E_WORK/tail.ini"; crlf_text "$E2E_WORK/tail.ini")"
