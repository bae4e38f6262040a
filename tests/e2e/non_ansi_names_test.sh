#!/usr/bin/env bash
# Files whose names code page 932 cannot spell: Korean, "é", an emoji, a folder named
# "Björk". Chosen in the Open dialog and dropped, each is kept by its short name, which every
# ANSI call opens; played with sound, written to the auto-saved list, read back at the next
# start and played again. A dropped name with no short form is skipped, and the Open dialog
# is asked for the flags it can honour. A player installed in such a folder still reads and
# writes its settings and its list beside itself.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
e2e_setup

media="$E2E_WORK/media"
mkdir -p "$media/kr" "$media/fr" "$media/Björk"
make_track "$media/kr/06 한국어 노래.mp3" 3 440
make_track "$media/fr/Beyoncé - Halo.mp3" 3 550
make_track "$media/Björk/Jóga.mp3" 3 660
make_track "$media/🎵 emoji.mp3" 3 770
printf '[Window]\r\nPL=1\r\n' >"$APP_DIR/Sorane.ini"

names() { list_names playlist names | tr '\n' ' ' | sed 's/ $//'; }
eject() { click_control main eject; wine_env_wait 10 dialog_shown 開く; }
# choose_only_file FOLDER   the one file of FOLDER picked in the Open dialog's own list, since
#   the keyboard cannot type its name here
choose_only_file() {
  eject || return 1
  dialog_type "$(wine_env_winpath "$1")"
  wine_env_wait 10 dialog_folder_is "$(basename "$1")" || return 1
  click_dialog_control 1121; x_input key Home; x_input key Return
  wine_env_wait 10 dialog_gone
}
# spelt_in_cp932 TEXT   every character of TEXT exists in code page 932
spelt_in_cp932() { iconv -f UTF-8 -t CP932 <<<"$1" >/dev/null 2>&1; }
# named_after_its_path INDEX   the entry's name is its kept path's last part less ".MP3"
named_after_its_path() {
  local path name
  path=$(list_names holder paths | sed -n "$(($1 + 1))p"); name=$(list_names playlist names | sed -n "$(($1 + 1))p")
  [ -n "$name" ] && [ "$name" = "$(basename "${path//\\//}" | sed 's/\.MP3$//')" ]
}
# kept_by_a_short_name INDEX LONG_NAME   the stored path is spelt in CP932, is not the long
#   name, and ends in a short file name
kept_by_a_short_name() {
  local path; path=$(list_names holder paths | sed -n "$(($1 + 1))p")
  spelt_in_cp932 "$path" && [[ $path != *"$2"* ]] && [[ $path != *'?'* ]] &&
    [[ ${path##*\\} =~ ^[^.]{1,8}\.MP3$ ]]
}
# plays INDEX HZ   a double-click on the entry plays its tone, with no message
plays() {
  local capture="$E2E_WORK/play-$1.raw" segments hz
  wine_env_capture_start "$capture" || return 1
  dblclick_list_item playlist names "$1" || { wine_env_capture_stop; return 1; }
  wine_env_wait 8 elapsed_is 00:02; local waited=$?
  wine_env_capture_stop
  [ $waited -eq 0 ] && [ "$(visible_boxes)" = 0 ] || return 1
  segments=$(audio_segments "$capture")
  e2e_log "entry $1: $(tr '\n' ';' <<<"$segments")"
  hz=$(sort -k2 -n <<<"$segments" | awk '{ d = $2 - $1; if (d > best) { best = d; h = $3 } } END { print h + 0 }')
  [ "$(nearest_of "$hz" 440 550 660 770)" = "$(nearest_of "$2" 440 550 660 770)" ]
}

WINEDEBUG=-all,trace+commdlg check "the player starts with its playlist window" app_start

e2e_log "chosen in the Open dialog"
check "a Korean name is chosen" choose_only_file "$media/kr"
check_eq "the dialog was asked for explorer style, existing files, multiple selection and no read-only box, without the hook flag" \
  "flags 0x00081204" "$(grep -ao 'GetOpenFileNameW flags 0x[0-9a-f]*' "$WINE_ENV_DIR/log/sorane.log" | head -1 | sed 's/^GetOpenFileNameW //')"
check "a name with é is chosen" choose_only_file "$media/fr"
check "both are listed" list_count_is playlist names 2
check "the Korean one is kept by a short name" kept_by_a_short_name 0 "한국어"
check "the é one too" kept_by_a_short_name 1 "Beyoncé"
check "the Korean one is named after the path kept" named_after_its_path 0
check "the é one too" named_after_its_path 1

e2e_log "dropped"
check "a file in Björk, an emoji name and a Korean name that names no file are dropped" \
  drop_on_playlist "$media/Björk/Jóga.mp3" "$media/🎵 emoji.mp3" "$media/kr/없는 노래.mp3"
check_eq "the two files are appended, the name without a file is skipped" 4 "$(list_count playlist names)"
check "the file in Björk is kept by a short name" kept_by_a_short_name 2 "Björk"
check "the emoji one too" kept_by_a_short_name 3 "🎵"
check "the Björk one is named after the path kept" named_after_its_path 2
check "the emoji one too" named_after_its_path 3

e2e_log "played"
check "the Korean entry plays its tone" plays 0 440
check "the Björk entry plays its tone" plays 2 660
click_control main stop

e2e_log "written at exit and read back"
kept_paths=$(list_names holder paths)
kept_names=$(names)
keys_in main ctrl+q
check "Ctrl+Q ends the run" app_wait_exit sorane 20
check_eq "Sorane.lst holds the kept paths in CP932, as the list held them" \
  "$({ while IFS= read -r p; do printf '%s\r\n' "$p"; done <<<"$kept_paths"; printf '\r\n'; } | iconv -f UTF-8 -t CP932 | od -An -v -tx1 | tr -d ' \n')" \
  "$(od -An -v -tx1 "$APP_DIR/Sorane.lst" | tr -d ' \n')"
check "with no ? in it" bash -c "! grep -q '?' '$APP_DIR/Sorane.lst'"
check "the player starts again" app_start
check_eq "all four entries are read back" "$kept_names" "$(names)"
check "the é entry plays its tone" plays 1 550
check "the emoji entry plays its tone" plays 3 770
keys_in main ctrl+q
check "the player exits" app_wait_exit sorane 20

e2e_log "installed in a folder whose name code page 932 cannot spell"
zoe="$E2E_WORK/Zoë Player"
e2e_install_app "$zoe"
printf '[Window]\r\nPL=1\r\n' >"$zoe/Sorane.ini"
# The Björk track by the short path the first run kept for it, and a file that is not there,
# which the list written at exit no longer holds.
bjork_kept=$(sed -n 3p <<<"$kept_paths")
printf '%s\r\nC:\\no such track.mp3\r\n\r\n' "$bjork_kept" | iconv -f UTF-8 -t CP932 >"$zoe/Sorane.lst"
check "the player starts there" app_start sorane "$zoe/Sorane.exe"
check "its settings are read: the playlist window is shown" app_window_visible playlist
check_eq "its list is read" 1 "$(list_count playlist names)"
check "the entry plays its tone" plays 0 660
click_control main stop
click_control main pl
check "PL hides the playlist window" wine_env_wait 5 app_window_hidden playlist
keys_in main ctrl+q
check "Ctrl+Q ends the run" app_wait_exit sorane 20
check "the settings are written beside it" grep -q '^PL=0' "$zoe/Sorane.ini"
check_eq "the list is written beside it, holding the entry alone" \
  "$(printf '%s\r\n\r\n' "$bjork_kept" | iconv -f UTF-8 -t CP932 | od -An -v -tx1 | tr -d ' \n')" \
  "$(od -An -v -tx1 "$zoe/Sorane.lst" | tr -d ' \n')"
check "the player starts there again" app_start sorane "$zoe/Sorane.exe"
check "with the playlist window hidden, as it was left" app_window_hidden playlist
check_eq "and its entry" 1 "$(list_count playlist names)"
keys_in main ctrl+q
check "the player exits" app_wait_exit sorane 20
