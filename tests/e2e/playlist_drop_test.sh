#!/usr/bin/env bash
# Files dragged from another program and dropped onto the playlist through OLE, as from a
# folder window: which paths are taken, their names and order, the same file twice; then
# entries removed with the Delete key after clicks in the list, and the playlist cleared
# with Shift+Delete.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
e2e_setup

media="$E2E_WORK/media"
mkdir -p "$media/Albums.mp3" "$media/曲集"
make_track "$media/a.mp3" 2 440
cp "$media/a.mp3" "$media/B.MP3"
cp "$media/a.mp3" "$media/曲集/表示ソング.mp3"
echo notes >"$media/notes.txt"
printf '[Window]\r\nPL=1\r\n' >"$APP_DIR/Sorane.ini"

names() { list_names playlist names | tr '\n' ' ' | sed 's/ $//'; }
paths() { list_names holder paths | tr '\n' '|' | sed 's/|$//'; }
W() { wine_env_winpath "$media/$1"; }

check "the player starts with its playlist window" app_start
check "the playlist window is shown" wine_env_wait 5 app_window_visible playlist

e2e_log "a drop of an .mp3, a .txt, an .MP3 and a folder named Albums.mp3"
check "the list takes the drop" \
  drop_on_playlist "$media/a.mp3" "$media/notes.txt" "$media/B.MP3" "$media/Albums.mp3"
check_eq "a, B and Albums are appended in the order of the drop, the .txt skipped" \
  "a B Albums" "$(names)"
check_eq "the full paths as dropped, the folder one path like any other" \
  "$(W a.mp3)|$(W B.MP3)|$(W Albums.mp3)" "$(paths)"
check "no message" test "$(visible_boxes)" = 0

e2e_log "the same file again, and the rules on paths that are not files here"
check "a second drop is taken" drop_on_playlist "$media/a.mp3" \
  'C:\Music\x.Mp3' 'D:\a.mp3\longname.mp3' 'C:\x.mp3\abc' "$media/曲集/表示ソング.mp3"
check_eq "a is appended again; .Mp3 and a name too short are skipped; the cut of a name" \
  "a B Albums a gname 表示ソング" "$(names)"
check_eq "both lists in step" \
  "$(W a.mp3)|$(W B.MP3)|$(W Albums.mp3)|$(W a.mp3)|D:\\a.mp3\\longname.mp3|$(W 曲集/表示ソング.mp3)" \
  "$(paths)"

e2e_log "Delete removes the selected entries"
click_list_item playlist names 1
click_list_item playlist names 3 ctrl
check_eq "a click and a Ctrl+click select the 2nd and 4th entries" "1 3" \
  "$(probe list playlist names | sed -n 's/^item \([0-9]*\) selected=1 .*/\1/p' | tr '\n' ' ' | sed 's/ $//')"
keys_in playlist Delete
check_eq "Delete removes both" "a Albums gname 表示ソング" "$(names)"
check_eq "from the paths as well" \
  "$(W a.mp3)|$(W Albums.mp3)|D:\\a.mp3\\longname.mp3|$(W 曲集/表示ソング.mp3)" "$(paths)"
click_list_item playlist names 0
click_list_item playlist names 2 shift
click_list_item playlist names 1 ctrl
check_eq "Shift+click selects a range, Ctrl+click takes the middle one out again" "0 2" \
  "$(probe list playlist names | sed -n 's/^item \([0-9]*\) selected=1 .*/\1/p' | tr '\n' ' ' | sed 's/ $//')"
keys_in playlist Delete
check_eq "with the focus on an entry that is not selected, the selected ones go" \
  "Albums 表示ソング" "$(names)"
check_eq "in both lists" "$(W Albums.mp3)|$(W 曲集/表示ソング.mp3)" "$(paths)"

e2e_log "Shift+Delete clears the playlist"
keys_in playlist shift+Delete
check "the names are gone" list_count_is playlist names 0
check "and the paths" list_count_is holder paths 0
keys_in playlist shift+Delete Delete
check "both keys on an empty playlist do nothing" app_running sorane
check "and say nothing" test "$(visible_boxes)" = 0
check "a drop after that is taken" drop_on_playlist "$media/B.MP3"
check_eq "and appended to the empty playlist" "B" "$(names)"

keys_in main ctrl+q
check "the player exits" app_wait_exit sorane 20
