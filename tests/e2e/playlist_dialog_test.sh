#!/usr/bin/env bash
# Tracks chosen in the system Open dialog that "Eject" opens, driven from the keyboard as a
# user would: one file by its full path, several files named in a folder, several in the
# root folder of a drive, a chosen ".Mp3" file, and the dialog cancelled.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
e2e_setup

media="$E2E_WORK/media"
mkdir -p "$media"
make_track "$media/Intro.mp3" 2 440
for n in a b c; do cp "$media/Intro.mp3" "$media/$n.mp3"; done
cp "$media/Intro.mp3" "$media/x.Mp3"
mkdir -p "$media/jp/曲集"   # 表 and ソ end in the byte of "\" in CP932
for n in 表示ソング ソ連; do cp "$media/Intro.mp3" "$media/jp/曲集/$n.mp3"; done
root="$WINEPREFIX/drive_c"
for n in r1 r2; do cp "$media/Intro.mp3" "$root/$n.mp3"; done
printf '[Window]\r\nPL=1\r\n' >"$APP_DIR/Sorane.ini"

names() { list_names playlist names | tr '\n' ' ' | sed 's/ $//'; }
paths() { list_names holder paths | tr '\n' '|' | sed 's/|$//'; }
W() { wine_env_winpath "$media/$1"; }
eject() { click_control main eject; wine_env_wait 10 dialog_shown 開く; }

check "the player starts with its playlist window" app_start
check "the playlist is empty" list_count_is playlist names 0

e2e_log "one file"
check "Eject opens the Open dialog" eject
check_eq "it offers only mp3 files" "mp3ファイル (*.mp3)" \
  "$(probe children msgbox | sed -n 's/^child id=1136 .* text=//p')"
dialog_type "$(W Intro.mp3)"
check "a full path and Enter close it" wine_env_wait 10 dialog_gone
check_eq "one entry named after the file" "Intro" "$(names)"
check_eq "holding the path as chosen" "$(W Intro.mp3)" "$(paths)"

e2e_log "several files in a folder"
eject
dialog_type "$(wine_env_winpath "$media")"
check "a folder and Enter go there" wine_env_wait 10 dialog_folder_is media
check "and the dialog stays" dialog_shown 開く
dialog_type '"b.mp3" "a.mp3" "c.mp3"'
check "three names and Enter close it" wine_env_wait 10 dialog_gone
check_eq "three entries appended, in the order the names were given" "Intro b a c" "$(names)"
check_eq "each the folder, a backslash and the name" \
  "$(W Intro.mp3)|$(W b.mp3)|$(W a.mp3)|$(W c.mp3)" "$(paths)"

e2e_log "a chosen .Mp3 file"
eject
dialog_type "$(W x.Mp3)"
check "the dialog takes it" wine_env_wait 10 dialog_gone
check_eq "but it is skipped" "Intro b a c" "$(names)"
check "without a message" test "$(visible_boxes)" = 0
eject
dialog_type "$(wine_env_winpath "$media")"
wine_env_wait 10 dialog_folder_is media
dialog_type '"x.Mp3" "a.mp3"'
wine_env_wait 10 dialog_gone
check_eq "among several, only it is skipped" "Intro b a c a" "$(names)"
check "in both lists" list_count_is holder paths 5

e2e_log "several files in the root folder of a drive"
eject
# shellcheck disable=SC1003 # the backslash of a Windows path, not an escape
dialog_type 'C:\'
check "C:\\ and Enter go to the root folder" wine_env_wait 10 dialog_folder_is '.*(C:)'
dialog_type '"r2.mp3" "r1.mp3"'
check "two names and Enter close it" wine_env_wait 10 dialog_gone
check_eq "both appended in the order given" "Intro b a c a r2 r1" "$(names)"
check_eq "with the two backslashes of the root's own and the joining one" \
  'C:\\r2.mp3|C:\\r1.mp3' "$(list_names holder paths | tail -2 | tr '\n' '|' | sed 's/|$//')"

e2e_log "names with Japanese characters, chosen in the dialog's own list"
# The keyboard cannot type them here, so the folder is opened and the files are picked in
# the list: the folder 曲集 is the only entry of jp.
open_kana_folder() {
  eject
  dialog_type "$(wine_env_winpath "$media/jp")"
  wine_env_wait 10 dialog_folder_is jp || return 1
  click_dialog_control 1121; x_input key Home; x_input key Return
  wine_env_wait 10 dialog_folder_is 曲集
}
check "the dialog opens the folder 曲集" open_kana_folder
before=$(names)
click_dialog_control 1121; x_input key Home; x_input key shift+End
chosen=$(dialog_file_name)
check "both files are chosen" bash -c "[ \"\$(grep -o '\"[^\"]*\.mp3\"' <<<\"\$1\" | wc -l)\" = 2 ]" _ "$chosen"
xdotool key Return
check "Enter closes the dialog" wine_env_wait 10 dialog_gone
in_order=$(grep -o '"[^"]*\.mp3"' <<<"$chosen" | tr -d '"' | sed 's/\.mp3$//' | tr '\n' ' ' | sed 's/ $//')
check_eq "both are appended in the dialog's order" "$before $in_order" "$(names)"
check_eq "with their paths" \
  "$(for n in $in_order; do wine_env_winpath "$media/jp/曲集/$n.mp3"; done)" "$(list_names holder paths | tail -2)"
open_kana_folder
click_dialog_control 1121; x_input key Home
chosen=$(dialog_file_name)
xdotool key Return
wine_env_wait 10 dialog_gone
check_eq "one of them alone comes as its full path" \
  "$(wine_env_winpath "$media/jp/曲集/$chosen")" "$(list_names holder paths | tail -1)"
check_eq "and is named" "${chosen%.mp3}" "$(list_names playlist names | tail -1)"

e2e_log "a large selection"
# Far more than the 4,096 bytes a multiple selection once had room for: 300 names of 40
# characters. The files are chosen in the dialog's own list: a click, Home, Shift+End.
big="$E2E_WORK/albums"
mkdir -p "$big"
for i in $(seq -w 1 300); do cp "$media/Intro.mp3" "$big/a rather long track name number $i.mp3"; done
before=$(list_count playlist names)
eject
dialog_type "$(wine_env_winpath "$big")"
check "the dialog goes to the folder of 300 files" wine_env_wait 10 dialog_folder_is albums
xdotool windowfocus --sync "$(dialog_x11)" 2>/dev/null
click_dialog_control 1121   # an item of the dialog's file list
x_input key Home; x_input key shift+End
check "the file-name box lists them" bash -c "[ \"\$(grep -o '\"a rather' <<<\"\$1\" | wc -l)\" -gt 90 ]" _ "$(dialog_file_name)"
xdotool key Return
check "Enter closes the dialog" wine_env_wait 20 dialog_gone
check_eq "all 300 are appended" $((before + 300)) "$(list_count playlist names)"
check_eq "in the dialog's order" "$(find "$big" -mindepth 1 -maxdepth 1 -printf '%f\n' | sort | sed 's/\.mp3$//')" "$(list_names playlist names | tail -300)"
check_eq "with their paths" "$(find "$big" -mindepth 1 -maxdepth 1 -printf '%f\n' | sort | while read -r n; do wine_env_winpath "$big/$n"; done)" \
  "$(list_names holder paths | tail -300)"

e2e_log "cancelled"
before_names=$(names) before_paths=$(paths)
eject
dialog_type "$(wine_env_winpath "$media")"
wine_env_wait 10 dialog_folder_is media
check "Escape closes the dialog" dialog_cancel
check_eq "the names are as they were" "$before_names" "$(names)"
check_eq "so are the paths" "$before_paths" "$(paths)"
check "no message" test "$(visible_boxes)" = 0

e2e_log "an entry of the root folder plays"
title_is() { [ "$(title_text)" = "$1" ]; }
click_list_item playlist names 5
check "a click on r2 selects it" bash -c "wine '$PROBE' list playlist names 2>/dev/null | tr -d '\r' | sed -n 7p | grep -q '^item 5 selected=1 r2$'"
xdotool click --repeat 2 --delay 80 1   # and a double-click there plays it
check "r2 plays from its stored path" wine_env_wait 10 title_is " r2"
check "with no message" test "$(visible_boxes)" = 0
keys_in main ctrl+q
check "the player exits" app_wait_exit sorane 20
