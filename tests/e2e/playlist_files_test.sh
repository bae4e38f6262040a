#!/usr/bin/env bash
# Playlist files: the auto-saved list written at exit to the byte (code page 932, CR LF, the
# closing empty line) and read back at the next start; "リスト書き込み(&S)" and
# "リスト読み込み(&O)" with their one shared file name, the overwrite question, cancel, a
# file with an empty line in the middle, no dialog for an empty playlist; and an exit while
# the auto-saved list cannot be written.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
e2e_setup

media="$E2E_WORK/media" lists="$E2E_WORK/lists"
mkdir -p "$media/曲集" "$lists"
make_track "$media/a.mp3" 2 440
for n in b c; do cp "$media/a.mp3" "$media/$n.mp3"; done
cp "$media/a.mp3" "$media/曲集/表示ソング.mp3"   # 表 and ソ end in the byte of "\" in CP932
printf '[Window]\r\nPL=1\r\n' >"$APP_DIR/Sorane.ini"

names() { list_names playlist names | tr '\n' ' ' | sed 's/ $//'; }
paths() { list_names holder paths | tr '\n' '|' | sed 's/|$//'; }
W() { wine_env_winpath "$media/$1"; }
# list_bytes WINPATH...   the bytes of a list file for these paths, as hex
list_bytes() { { printf '%s\r\n' "$@"; printf '\r\n'; } | iconv -f UTF-8 -t CP932 | od -An -v -tx1 | tr -d ' \n'; }
file_bytes() { od -An -v -tx1 "$1" | tr -d ' \n'; }
no_temporary_files() { [ -z "$(find "$1" -maxdepth 1 -iname '*.tmp')" ]; }
exit_player() { keys_in main ctrl+q; app_wait_exit sorane 20; }

e2e_log "the auto-saved list written at exit"
check "the player starts" app_start
check "with an empty playlist" list_count_is holder paths 0
wine_env_wait 5 app_window_visible playlist
check "four files are dropped" \
  drop_on_playlist "$media/a.mp3" "$media/曲集/表示ソング.mp3" "$media/b.mp3" "$media/c.mp3"
check_eq "and listed" "a 表示ソング b c" "$(names)"
check "Ctrl+Q ends the run" exit_player
check_eq "Sorane.lst holds the paths in CP932, CR LF after each, and the closing empty line" \
  "$(list_bytes "$(W a.mp3)" "$(W 曲集/表示ソング.mp3)" "$(W b.mp3)" "$(W c.mp3)")" \
  "$(file_bytes "$APP_DIR/Sorane.lst")"
check "no temporary file is left beside it" no_temporary_files "$APP_DIR"

e2e_log "read back at the next start"
rm "$media/b.mp3"
check "the player starts again" app_start
check_eq "the entries whose files exist are back, in their order" "a 表示ソング c" "$(names)"
check_eq "with their paths" "$(W a.mp3)|$(W 曲集/表示ソング.mp3)|$(W c.mp3)" "$(paths)"
check_eq "nothing plays" "00:00" "$(elapsed_text)"

e2e_log "リスト書き込み(&S) from the list menu"
mine="$lists/mine.lst" gap="$lists/gap.lst"
# shellcheck disable=SC2046 # the middle's "x y", split into the two arguments
check "a right press on the list opens the list menu" open_menu_at $(control_center playlist names)
check_eq "of five items" 5 "$(menu_rows | wc -l)"
click_menu_item 4   # by the mouse: a key would need the menu to hold the X focus
check "リスト書き込み(&S) opens the Save dialog" wine_env_wait 10 dialog_shown 名前を付けて保存
check_eq "it offers list files" "再生リストファイル (*.lst)" \
  "$(probe children msgbox | sed -n 's/^child id=1136 .* text=//p')"
dialog_type "$(wine_env_winpath "$mine")"
check "a path and Enter close it" wine_env_wait 10 dialog_gone
check_eq "the file holds the playlist" \
  "$(list_bytes "$(W a.mp3)" "$(W 曲集/表示ソング.mp3)" "$(W c.mp3)")" "$(file_bytes "$mine")"
saved=$(file_bytes "$mine")

e2e_log "the overwrite question"
click_list_item playlist names 0
keys_in playlist Delete
check_eq "the first entry is removed" "表示ソング c" "$(names)"
keys_in playlist ctrl+s
check "Ctrl+S opens the Save dialog" wine_env_wait 10 dialog_shown 名前を付けて保存
check_eq "with the name chosen last" "mine.lst" "$(dialog_file_name)"
check "in its folder" dialog_folder_is lists
dialog_type ""
box=$(probe children msgbox)
check "saving over it asks first" grep -q '^top .* class=#32770 ' <<<"$box"
check "with Yes and No" bash -c "grep -q '^child id=6 class=Button' <<<\"\$1\" && grep -q '^child id=7 class=Button' <<<\"\$1\"" _ "$box"
question_answer n
check "No goes back to the dialog" wine_env_wait 5 boxes_are 1
check "which is still the Save dialog" dialog_shown 名前を付けて保存
check_eq "and leaves the file as it was" "$saved" "$(file_bytes "$mine")"
dialog_type ""
question_answer y
check "Yes closes the dialog" wine_env_wait 10 dialog_gone
check_eq "and replaces the file" \
  "$(list_bytes "$(W 曲集/表示ソング.mp3)" "$(W c.mp3)")" "$(file_bytes "$mine")"
check "leaving no temporary file" no_temporary_files "$lists"
keys_in playlist ctrl+s
wine_env_wait 10 dialog_shown 名前を付けて保存
dialog_type "$(wine_env_winpath "$lists/plain")"
check "a name without extension" wine_env_wait 10 dialog_gone
check "is used as typed" test -f "$lists/plain" -a ! -e "$lists/plain.lst"

e2e_log "リスト読み込み(&O): a file with an empty line in the middle"
{ printf '%s\r\n\r\n%s\r\n\r\n' "$(W a.mp3)" "$(W c.mp3)"; } | iconv -f UTF-8 -t CP932 >"$gap"
keys_in playlist ctrl+o
check "Ctrl+O opens the Open dialog" wine_env_wait 10 dialog_shown 開く
check_eq "with the name saved last" "plain" "$(dialog_file_name)"
dialog_type "$(wine_env_winpath "$gap")"
check "a path and Enter close it" wine_env_wait 10 dialog_gone
check_eq "the first path is appended after the entries there; the empty line ends the reading" \
  "表示ソング c a" "$(names)"
check_eq "in both lists" "$(W 曲集/表示ソング.mp3)|$(W c.mp3)|$(W a.mp3)" "$(paths)"
# shellcheck disable=SC2046 # the middle's "x y", split into the two arguments
open_menu_at $(control_center playlist names)
click_menu_item 3
check "リスト読み込み(&O) from the list menu opens it too" wine_env_wait 10 dialog_shown 開く
check_eq "with the name opened last" "gap.lst" "$(dialog_file_name)"
dialog_type "$(wine_env_winpath "$lists/missing.lst")"
check "a file that does not exist is refused with a message" wine_env_wait 5 boxes_are 2
question_answer Return
check "after which the dialog stays" wine_env_wait 5 boxes_are 1
check "Escape cancels it" dialog_cancel
check_eq "and nothing is added" "表示ソング c a" "$(names)"
keys_in playlist ctrl+s
check "the Save dialog" wine_env_wait 10 dialog_shown 名前を付けて保存
check_eq "opens with the name opened last as well" "gap.lst" "$(dialog_file_name)"
check "Escape cancels it" dialog_cancel
check "the list file is not touched" test "$(file_bytes "$gap")" = \
  "$(printf '%s\r\n\r\n%s\r\n\r\n' "$(W a.mp3)" "$(W c.mp3)" | iconv -f UTF-8 -t CP932 | od -An -v -tx1 | tr -d ' \n')"

e2e_log "no Save dialog for an empty playlist"
keys_in playlist shift+Delete
check "the playlist is cleared" list_count_is holder paths 0
keys_in playlist ctrl+s
sleep 1
check "Ctrl+S shows no dialog" test "$(visible_boxes)" = 0
# shellcheck disable=SC2046 # the middle's "x y", split into the two arguments
open_menu_at $(control_center playlist names)
click_menu_item 4
sleep 1
check "nor does リスト書き込み(&S)" test "$(visible_boxes)" = 0
keys_in playlist ctrl+o
check "while Ctrl+O still opens the Open dialog" wine_env_wait 10 dialog_shown 開く
dialog_cancel
check "the player exits" exit_player
check_eq "an empty playlist is saved as one CR LF" "0d0a" "$(file_bytes "$APP_DIR/Sorane.lst")"

# A folder that cannot be written, for real: Wine runs as root here, which Unix permissions
# do not stop, so the folder is made immutable, or failing that mounted read-only over itself.
locked=
unlock() {
  [ -n "$locked" ] || return 0
  chattr -i "$locked" 2>/dev/null; umount "$locked" 2>/dev/null; locked=
}
trap 'code=$?; unlock; (exit $code); e2e_teardown' EXIT
lock() {
  if chattr +i "$1" 2>/dev/null; then locked=$1
  elif mount --bind "$1" "$1" 2>/dev/null; then locked=$1; mount -o remount,bind,ro "$1" 2>/dev/null
  fi
  [ -n "$locked" ] && ! touch "$1/.writable" 2>/dev/null
}
# exit_refused   Ctrl+Q while the auto-saved list cannot be written: one message box, then the end
exit_refused() {
  keys_in main ctrl+q
  check "leaving shows a message box" wine_env_wait 10 msgbox_shown
  box=$(probe children msgbox)
  check "captioned Sorane" grep -q '^top .* class=#32770 .* text=Sorane$' <<<"$box"
  check_eq "with an empty text" "" "$(msgbox_text)"
  check_eq "and only an OK button" "OK" "$(sed -n 's/^child id=[0-9]* class=Button visible=1 .* text=//p' <<<"$box" | tr '\n' ' ' | sed 's/ $//')"
  check_eq "one box only" 1 "$(visible_boxes)"
  msgbox_ok
  check "after OK the player still closes" app_wait_exit sorane 20
  check "with no second box" test "$(visible_boxes)" = 0
  check "and no tray icon left" no_tray_icon
}

e2e_log "leaving while the player's folder cannot be written"
write_list "$APP_DIR/Sorane.lst" "$media/a.mp3" "$media/c.mp3"
kept=$(file_bytes "$APP_DIR/Sorane.lst")
check "the player starts with its list" app_start
check_eq "of two entries" "a c" "$(names)"
keys_in playlist shift+Delete
if lock "$APP_DIR"; then
  exit_refused
  unlock
  check_eq "the list of the last run is kept whole" "$kept" "$(file_bytes "$APP_DIR/Sorane.lst")"
  check "no temporary file is left" no_temporary_files "$APP_DIR"
else
  rm -f "$APP_DIR/.writable"; unlock
  e2e_log "skipped: this machine offers no way to make a folder unwritable for root"
  exit_player
fi

e2e_log "leaving while a folder stands in the place of Sorane.lst"
rm -f "$APP_DIR/Sorane.lst"; mkdir "$APP_DIR/Sorane.lst"
check "the player starts" app_start
check "with an empty playlist" list_count_is holder paths 0
drop_on_playlist "$media/a.mp3"
rm -f "$APP_DIR/Sorane.ini"
exit_refused
check "the settings were written after the message all the same" test -f "$APP_DIR/Sorane.ini"
check "the folder is still there" test -d "$APP_DIR/Sorane.lst"
check "no temporary file is left" no_temporary_files "$APP_DIR"

e2e_log "entries after a line that cannot be looked at, and a temporary file a killed write left"
rm -rf "$APP_DIR/Sorane.lst"
long="C:\\$(head -c 290 /dev/zero | tr '\0' d)\\x.mp3"   # 300 characters, past MAX_PATH
{ printf '%s\r\n' "$(W a.mp3)" '\\nosuchhost\music\gone.mp3' "$(W c.mp3)" "$long" \
    "$(W 曲集/表示ソング.mp3)"; printf '\r\n'; } | iconv -f UTF-8 -t CP932 >"$APP_DIR/Sorane.lst"
printf 'half a list' >"$APP_DIR/Sorane.lst.tmp"
check "the player starts" app_start
check_eq "the entries after a share that is not there and a too-long line are read" \
  "a c 表示ソング" "$(names)"
check "Ctrl+Q ends the run" exit_player
check_eq "and written back" "$(list_bytes "$(W a.mp3)" "$(W c.mp3)" "$(W 曲集/表示ソング.mp3)")" \
  "$(file_bytes "$APP_DIR/Sorane.lst")"
check "the left-over temporary file was taken over and is gone" no_temporary_files "$APP_DIR"
