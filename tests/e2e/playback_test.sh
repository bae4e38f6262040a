#!/usr/bin/env bash
# Playing one entry at a time: what Play shows and plays, Stop, Prev and Next while stopped
# and while playing, a double-click in the playlist, and the two failures a user meets: a
# file deleted after it was added, and a file that is no MP3.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
e2e_setup

media="$E2E_WORK/media"
mkdir -p "$media"
long_title="Evening Song In The Long Rain"
make_track "$media/hello.mp3" 4 440 "Hello World"
make_track "$media/morning.mp3" 3 550 "Morning"
echo "this is a text file, not a track" >"$media/notes.mp3"
make_track "$media/gone.mp3" 3 660 "Gone"
make_track "$media/after.mp3" 3 770 "A Day After"   # a space in its first two characters
make_track "$media/evening.mp3" 3 880 "$long_title"
tracks=("$media/hello.mp3" "$media/morning.mp3" "$media/notes.mp3" "$media/gone.mp3"
        "$media/after.mp3" "$media/evening.mp3")
write_list "$APP_DIR/Sorane.lst" "${tracks[@]}"
check "the player starts" app_start
names=$(list_names playlist names)
check_eq "the six entries are listed" 6 "$(wc -l <<<"$names")"
name_of() { sed -n "$(($1 + 1))p" <<<"$names"; }
hello=" Hello World"; morning=" Morning"

# ----------------------------------------------------------------------------
e2e_log "Play, then Stop"
capture="$E2E_WORK/play-stop.raw"
check "sound capture runs" wine_env_capture_start "$capture"
click_control main play
check_soon "the title line" "$hello" title_text
check_soon "the total time" "$(time_text 4)" total_text
check "the elapsed time runs to 00:01" wine_env_wait 5 elapsed_is 00:01
heard=$(elapsed_seconds)
click_control main stop
check_soon "Stop resets the elapsed time, keeps total and title" "00:00	00:04	$hello" player_texts
after_stop=$(player_texts)
sleep 3.5   # past the track's end: the monitor must not move on after a Stop
check_eq "nothing moves on after the track's end" "$after_stop" "$(player_texts)"
wine_env_capture_stop
segments=$(audio_segments "$capture")
e2e_log "sound: $(wine_env_audio_level "$capture"); stretches: $(tr '\n' ';' <<<"$segments")"
check_eq "one stretch of sound" 1 "$(grep -c . <<<"$segments")"
read -r s_start s_end s_hz <<<"$(head -1 <<<"$segments")"
check_eq "it is the first track's tone" 0 "$(nearest_of "${s_hz:-0}" 440 550 660 770 880)"
peak=$(wine_env_audio_level "$capture" | sed -n 's/.*peak_db=\([^ ]*\).*/\1/p')
check "it is well above silence (peak ${peak} dBFS)" awk -v p="$peak" 'BEGIN { exit !(p + 0 > -20) }'
check "it ended early: the 4 s track was stopped after about ${heard} s" \
  awk -v a="${s_start:-0}" -v b="${s_end:-0}" 'BEGIN { d = b - a; exit !(d >= 0.5 && d < 3) }'
check "and then silence to the end of the capture (Stop ends the sound)" \
  awk -v e="${s_end:-99}" -v t="$(($(stat -c %s "$capture") / 176400))" 'BEGIN { exit !(t - e > 3) }'

e2e_log "Play while playing starts the entry again"
click_control main play
wine_env_wait 5 elapsed_is 00:01
click_control main play
check_eq "from the beginning" "00:00" "$(elapsed_text)"
check_soon "the same entry" "$hello" title_text
check "and it runs" wine_env_wait 5 elapsed_is 00:01

e2e_log "Next while playing plays the next entry"
click_control main next
check_soon "the next title" "$morning" title_text
check_soon "its total time" "$(time_text 3)" total_text
check "it runs" wine_env_wait 5 elapsed_is 00:01
click_control main stop

# ----------------------------------------------------------------------------
e2e_log "Prev and Next while stopped only move the index"   # the index is 1 now
capture="$E2E_WORK/stepping.raw"
drain_sound
wine_env_capture_start "$capture"
click_control main prev   # 1 -> 0
click_control main prev   # 0 -> the last entry
sleep 1.2                 # two ticks
check_eq "nothing changes on screen" "00:00	00:03	$morning" "$(player_texts)"
wine_env_capture_stop
check_eq "and nothing is heard" 0 "$(audio_segments "$capture" | grep -c .)"
click_control main play
check_soon "Prev on the first entry went to the last: Play plays it" " ${long_title:0:20}" title_text
click_control main stop
click_control main next   # the last -> 0
click_control main next   # 0 -> 1
check_eq "Next only moved the index" "00:00	00:03	 ${long_title:0:20}" "$(player_texts)"
click_control main play
check_soon "Next on the last entry went to the first and on: Play plays entry 1" "$morning" title_text
click_control main stop

# ----------------------------------------------------------------------------
e2e_log "a file that is no MP3"
click_control main next   # 1 -> 2, the text file
click_control main play
check "a message box appears" wine_env_wait 10 msgbox_shown
check_soon "its text" "ファイルが開けません" msgbox_text
box=$(probe children msgbox)
check "captioned Sorane" grep -q '^top .* text=Sorane$' <<<"$box"
check_eq "with one button" 1 "$(grep -c 'class=Button' <<<"$box")"
check_eq "the previous title and total stay while it is open" "00:00	00:03	$morning" "$(player_texts)"
check "OK closes it" msgbox_ok
check "no box is left" msgbox_gone
check_eq "the entry stays in the playlist" "$names" "$(list_names playlist names)"
sleep 1.2
check_eq "nothing plays afterwards" "00:00	00:03	$morning" "$(player_texts)"
click_control main play
check "Play again shows the message again" wine_env_wait 10 msgbox_shown
check "OK closes it" msgbox_ok

e2e_log "a track that ends before the file that is no MP3"
click_control main prev   # 2 -> 1
click_control main play
check_soon "the entry before it plays" "$morning" title_text
check "at its end the message appears by itself" wine_env_wait 10 msgbox_shown
check_eq "its text" "ファイルが開けません" "$(msgbox_text)"
check "OK closes it" msgbox_ok
sleep 1.5
check_eq "playing has stopped there" "00:00	00:03	$morning" "$(player_texts)"
check_eq "the entry stays" "$names" "$(list_names playlist names)"

# ----------------------------------------------------------------------------
e2e_log "a file deleted after it was added"   # the index is 2, where the monitor stopped
rm "$media/gone.mp3"
paths_before=$(list_names holder paths)
click_control main next   # 2 -> 3, the deleted file
click_control main play
sleep 1
check "no message box" msgbox_gone
check_soon "the entry is gone from the visible list, the rest in order" \
  "$(sed 4d <<<"$names")" list_names playlist names
check_eq "and from the list of paths" "$(sed 4d <<<"$paths_before")" "$(list_names holder paths)"
check_eq "nothing plays, the previous title and total stay" "00:00	00:03	$morning" "$(player_texts)"
click_control main play
check_soon "the next Play plays the entry that moved up (its title gives way to its name)" \
  " $(name_of 4)" title_text
check "it runs" wine_env_wait 5 elapsed_is 00:01
click_control main stop
names=$(list_names playlist names)   # hello morning notes after evening

# ----------------------------------------------------------------------------
e2e_log "a double-click in the playlist"
click_control main pl
check "the playlist window is shown" app_window_visible playlist
check "double-click on the first entry" dblclick_list_item playlist names 0
check_soon "plays it" "$hello" title_text
check "it runs" wine_env_wait 5 elapsed_is 00:01
click_control main stop   # or it plays on into the text file while the next row is sought
check "double-click on the last entry" dblclick_list_item playlist names 4
check_soon "plays that one" " ${long_title:0:20}" title_text
click_control main next
check_soon "Next goes on from the entry double-clicked, wrapping to the first" "$hello" title_text
click_control main stop
check_eq "the playlist is as it was" "$names" "$(list_names playlist names)"

# ----------------------------------------------------------------------------
e2e_log "an index past the end, after the last entry's file was deleted"
click_control main prev   # 0 -> the last entry
rm "$media/evening.mp3"
click_control main play
check_soon "Play drops the last entry" "$(sed '$d' <<<"$names")" list_names playlist names
names=$(list_names playlist names)
click_control main play   # the index now lies past the end
sleep 1
check "plays nothing and shows no message" msgbox_gone
check_eq "the title stays" "00:00	00:04	$hello" "$(player_texts)"
check_eq "and removes nothing" "$names" "$(list_names playlist names)"
click_control main prev
click_control main play
check_soon "Prev from there takes the index down by one, to the new last entry" " $(name_of 3)" title_text
click_control main stop
