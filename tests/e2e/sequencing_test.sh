#!/usr/bin/env bash
# What plays when a track ends: the next entry with wrap-around, the same one with repeat
# ticked, a random one with random ticked (the same sequence in every run), repeat over
# random. Followed on screen (a start is a new title, or the elapsed time falling back) and
# in the sound (every entry has its own pitch).
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
e2e_setup

media="$E2E_WORK/media"
mkdir -p "$media"
letters=(A B C D)
pitches=(400 500 630 800)
tracks=()
for i in 0 1 2 3; do
  make_track "$media/tone-${letters[i]}.mp3" 2 "${pitches[i]}" "Tone ${letters[i]}"
  tracks+=("$media/tone-${letters[i]}.mp3")
done
write_list "$APP_DIR/Sorane.lst" "${tracks[@]}"

# index_of TITLE   the entry whose track carries this title
index_of() { local i; for i in 0 1 2 3; do [ "$1" = " Tone ${letters[i]}" ] && { echo "$i"; return; }; done; echo "?"; }
starts_at_least() { [ "$(starts_in "$1" | grep -c .)" -ge "$2" ]; }
# follow N NAME   plays with Play and follows N starts; leaves the indexes in $NAME.starts,
#   the pitches heard (as indexes, repeats of a pitch taken together) in $NAME.heard
follow() {
  local n=$1 name=$2 sound="$E2E_WORK/$2.raw" seen="$E2E_WORK/$2.watch"
  drain_sound
  wine_env_capture_start "$sound" || e2e_log "capture did not start"
  click_control main play
  watch_start "$seen"
  wine_env_wait $((n * 4 + 5)) starts_at_least "$seen" "$n" || e2e_log "only $(starts_in "$seen" | grep -c .) starts seen"
  watch_stop
  click_control main stop
  wine_env_wait 5 capture_quiet "$sound"   # what was played up to the Stop, all of it
  wine_env_capture_stop
  starts_in "$seen" | head -"$n" | while IFS= read -r t; do index_of "$t"; done >"$E2E_WORK/$name.starts"
  audio_segments "$sound" | awk '$2 - $1 >= 0.1 { print $3 }' | while read -r hz; do nearest_of "$hz" "${pitches[@]}"; done |
    uniq >"$E2E_WORK/$name.heard"
  e2e_log "$name: started $(tr '\n' ' ' <"$E2E_WORK/$name.starts"); heard $(tr '\n' ' ' <"$E2E_WORK/$name.heard")"
}
starts_of() { tr '\n' ' ' <"$E2E_WORK/$1.starts" | sed 's/ $//'; }
heard_of() { tr '\n' ' ' <"$E2E_WORK/$1.heard" | sed 's/ $//'; }
# the starts with repeats taken together, and as many of the pitches heard: the sound goes on
#   a little past the last start followed
collapsed() { uniq <"$E2E_WORK/$1.starts" | tr '\n' ' ' | sed 's/ $//'; }
heard_first() { head -"$(uniq <"$E2E_WORK/$1.starts" | grep -c .)" "$E2E_WORK/$1.heard" | tr '\n' ' ' | sed 's/ $//'; }

check "the player starts" app_start
click_control main option   # the options strip, with the two boxes
check "the options strip is shown" app_window_visible options

# ----------------------------------------------------------------------------
e2e_log "random"
click_control options random
follow 10 random1
r1=$(starts_of random1)
check_eq "ten random picks were followed" 10 "$(wc -l <"$E2E_WORK/random1.starts")"
check "the picks are not the next entries in turn" \
  awk -v s="$r1" 'BEGIN { n = split(s, a, " "); for (i = 2; i <= n; i++) if (a[i] != (a[i-1] + 1) % 4) exit 0; exit 1 }'
check "the picks are all entries of the playlist" bash -c "! grep -qv '^[0-3]\$' '$E2E_WORK/random1.starts'"
check_eq "the sound follows the picks" "$(collapsed random1)" "$(heard_first random1)"

e2e_log "a double-click with random ticked plays the entry clicked"
click_control main pl
check "double-click on entry B" dblclick_list_item playlist names 1
check_soon "B plays" " Tone B" title_text
check "double-click on entry D" dblclick_list_item playlist names 3
check_soon "D plays" " Tone D" title_text
click_control main stop

# ----------------------------------------------------------------------------
e2e_log "the end of a track plays the next entry, the first after the last"
click_control options random   # random off
follow 5 next
first=$(head -1 "$E2E_WORK/next.starts")
check_eq "Play plays the current entry (D, the one double-clicked)" 3 "$first"
check_eq "then the next ones, the first after the last" \
  "$(for i in 0 1 2 3 4; do printf '%s ' $(((first + i) % 4)); done | sed 's/ $//')" "$(starts_of next)"
check_eq "the sound follows them" "$(collapsed next)" "$(heard_first next)"

# ----------------------------------------------------------------------------
e2e_log "repeat"
click_control options repeat   # repeat on
follow 3 repeat
now=$(head -1 "$E2E_WORK/repeat.starts")
check_eq "the same entry again and again" "$now $now $now" "$(starts_of repeat)"
check_eq "one pitch heard" "$now" "$(heard_of repeat)"
check "in separate plays" test "$(audio_segments "$E2E_WORK/repeat.raw" | awk '$2 - $1 >= 0.1' | grep -c .)" -ge 3

e2e_log "repeat and random ticked: repeat wins"
click_control options random   # random on as well
follow 3 both
now=$(head -1 "$E2E_WORK/both.starts")
check_eq "the entry Play drew, again and again" "$now $now $now" "$(starts_of both)"
check_eq "one pitch heard" "$now" "$(heard_of both)"

# ----------------------------------------------------------------------------
e2e_log "random in a second run"
wine_env_kill sorane
player_gone() { ! probe window main | grep -q 'class=SoraneForm1'; }
check "the first run has ended" wine_env_wait 20 player_gone
second="$E2E_WORK/second"
e2e_install_app "$second"
write_list "$second/Sorane.lst" "${tracks[@]}"
check "a fresh player starts" app_start sorane "$second/Sorane.exe"
click_control main option
click_control options random
follow 10 random2
# A pick that repeats the entry before it shows only as the elapsed time falling back, which
# a busy machine can miss; the picks are compared with such repeats taken together.
same_picks() {
  local a b n
  read -ra a <<<"$(collapsed random1)"; read -ra b <<<"$(collapsed random2)"
  n=$(( ${#a[@]} < ${#b[@]} ? ${#a[@]} : ${#b[@]} ))
  [ "$n" -ge 3 ] && [ "${a[*]:0:n}" = "${b[*]:0:n}" ]
}
check "the same random picks as in the first run ($(collapsed random1) / $(collapsed random2))" same_picks
