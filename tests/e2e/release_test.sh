#!/usr/bin/env bash
# The release package as a user meets it: unpacked into an empty folder and started from
# there. What Explorer's Properties show (the version resource), the manifest and the file
# icon, the texts beside the program, a first start, a track played and the exit with Ctrl+Q
# writing both files into that folder.
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
: "${SORANE_RELEASE_ZIP:?}" "${SORANE_VERSION:?}"
e2e_setup

members="Sorane.exe VBMP3.dll guide-ja.txt guide-en.txt LICENSE.txt THIRD-PARTY-NOTICES.txt"
e2e_log "the package"
check "the package is there (scripts/release.sh)" test -f "$SORANE_RELEASE_ZIP"
check_eq "it is named after the version" "Sorane-$SORANE_VERSION-win32.zip" "$(basename "$SORANE_RELEASE_ZIP")"
check_eq "its members, in order" "$members" "$(zipinfo -1 "$SORANE_RELEASE_ZIP" | tr '\n' ' ' | sed 's/ $//')"
check "no member is in a folder" bash -c "! zipinfo -1 '$SORANE_RELEASE_ZIP' | grep -q /"
times=$(zipinfo -T "$SORANE_RELEASE_ZIP" | awk '/^-/ { print $7 }' | sort -u)
check_eq "all members bear one time, that of the sources" 1 "$(grep -c . <<<"$times")"
pkg="$E2E_WORK/unpacked"
mkdir "$pkg"
check "it unpacks" unzip -q "$SORANE_RELEASE_ZIP" -d "$pkg"
check_eq "into the six files, nothing else" "$(tr ' ' '\n' <<<"$members" | sort | tr '\n' ' ')" \
  "$(find "$pkg" -mindepth 1 -maxdepth 1 -printf '%f\n' | sort | tr '\n' ' ')"

e2e_log "the texts, for Notepad"
for f in guide-ja.txt guide-en.txt LICENSE.txt THIRD-PARTY-NOTICES.txt; do
  check "$f ends every line with CR LF" bash -c "! LC_ALL=C grep -qv \$'\\r\$' '$pkg/$f'"
done
check_eq "the Japanese guide begins with the UTF-8 byte-order mark" "efbbbf" "$(head -c 3 "$pkg/guide-ja.txt" | od -An -tx1 | tr -d ' ')"
check "and is UTF-8 throughout" iconv -f UTF-8 -t UTF-16LE -o /dev/null "$pkg/guide-ja.txt"
guide=$(tr -d '\r' <"$pkg/guide-ja.txt")
for text in "使い方" "既に起動しています。" "ファイルが開けません" "終了(Q)" "Ctrl+Shift+D" "Sorane.ini" "Sorane.lst" "Windows Vista"; do
  check "the guide speaks of $text" grep -qF "$text" <<<"$guide"
done
check "the licence is MIT's" grep -q '^MIT License' "$pkg/LICENSE.txt"
for part in "GCC RUNTIME LIBRARY EXCEPTION" "mingw-w64 runtime" "winpthreads"; do
  check "the notices name $part" grep -qF "$part" "$pkg/THIRD-PARTY-NOTICES.txt"
done

e2e_log "the binaries"
for f in Sorane.exe VBMP3.dll; do
  check "$f carries no link time" \
    bash -c "LC_ALL=C i686-w64-mingw32-objdump -p '$pkg/$f' | grep -q \$'^Time/Date\\t\\tThu Jan  1 00:00:00 1970'"
  check "$f carries no debug sections" bash -c "! i686-w64-mingw32-objdump -h '$pkg/$f' | grep -q '\\.debug'"
  check "$f carries no symbols" bash -c "LC_ALL=C i686-w64-mingw32-objdump -t '$pkg/$f' | grep -q 'no symbols'"
  check "$f names no build folder" bash -c "! grep -qaF '$SORANE_SOURCE_DIR' '$pkg/$f'"
  version=$(probe version "$(wine_env_winpath "$pkg/$f")")
  check "$f: the strings are in a Japanese Unicode table" grep -qx 'translation=0411 04b0' <<<"$version"
  check_eq "$f: ProductName" "Sorane" "$(sed -n 's/^ProductName=//p' <<<"$version")"
  check_eq "$f: ProductVersion" "$SORANE_VERSION" "$(sed -n 's/^ProductVersion=//p' <<<"$version")"
  check_eq "$f: FileVersion" "$SORANE_VERSION" "$(sed -n 's/^FileVersion=//p' <<<"$version")"
  check_eq "$f: OriginalFilename" "$f" "$(sed -n 's/^OriginalFilename=//p' <<<"$version")"
  check "$f: the fixed numbers are the version's" \
    grep -q "^fixed file=$SORANE_VERSION\\(\\.0\\)* product=$SORANE_VERSION\\(\\.0\\)*\$" <<<"$version"
  check "$f: a description and a copyright" \
    bash -c "grep -q '^FileDescription=..*' <<<\"\$1\" && grep -q '^LegalCopyright=.*MIT' <<<\"\$1\"" _ "$version"
done
# Libraries most runs need late or never are bound on first use, not loaded with the program:
# the file dialogs' (and the printing ones it pulls in) when a dialog first opens, the codec
# and sound output when a track is first opened.
imports() { LC_ALL=C i686-w64-mingw32-objdump -p "$pkg/$1" | sed -n 's/^\tDLL Name: //p' | tr '[:upper:]' '[:lower:]'; }
check "Sorane.exe does not load the dialog library at start" bash -c "! grep -qx comdlg32.dll <<<\"\$1\"" _ "$(imports Sorane.exe)"
check "VBMP3.dll does not load the codec or sound libraries with it" \
  bash -c "! grep -qxE 'msacm32.dll|winmm.dll' <<<\"\$1\"" _ "$(imports VBMP3.dll)"
check_eq "the program's description" "Sorane MP3 プレーヤー" "$(probe version "$(wine_env_winpath "$pkg/Sorane.exe")" | sed -n 's/^FileDescription=//p')"
resources=$(probe resources "$(wine_env_winpath "$pkg/Sorane.exe")")
manifest=$(sed -n '/^<?xml/,/^<\/assembly>/p' <<<"$resources")
check "the program has a manifest for the loader" grep -q '^manifest bytes=[1-9]' <<<"$resources"
check "it runs as the user who started it" grep -q 'requestedExecutionLevel level="asInvoker" uiAccess="false"' <<<"$manifest"
check "its identity carries the version" \
  grep -q "assemblyIdentity type=\"win32\" name=\"Sorane.Player\" version=\"$SORANE_VERSION\\(\\.0\\)*\" processorArchitecture=\"x86\"" <<<"$manifest"
check_eq "it names Vista, 7, 8, 8.1 and 10/11" 5 "$(grep -c '<supportedOS Id=' <<<"$manifest")"
check "it leaves the common controls as they are" bash -c "! grep -qi 'Common-Controls' <<<\"\$1\"" _ "$manifest"
check "it draws itself at each monitor's scale on every Windows it names" \
  grep -q '<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true/pm</dpiAware>' <<<"$manifest"
check "per monitor, version 2 first, where Windows reads dpiAwareness" \
  grep -q '<dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">PerMonitorV2, PerMonitor</dpiAwareness>' <<<"$manifest"
check_eq "the first icon, Explorer's, in five sizes" "icon group=1 images=16x16@32,24x24@32,32x32@32,48x48@32,256x256@32" \
  "$(grep '^icon group=' <<<"$resources" | head -1)"
check_eq "the windows' icon after it, 32 x 32 in 16 colours" "icon group=2 images=32x32@4" \
  "$(grep '^icon group=' <<<"$resources" | sed -n 2p)"
check "the library has no manifest of its own" \
  bash -c "probe() { wine '$PROBE' \"\$@\" 2>/dev/null | tr -d '\r'; }; probe resources '$(wine_env_winpath "$pkg/VBMP3.dll")' | grep -q '^no manifest'"

e2e_log "first start from the unpacked folder"
check "the player starts" app_start sorane "$pkg/Sorane.exe"
check_eq "main window at the top left corner" "0 0" "$(window_origin main)"
check_eq "elapsed time" "00:00" "$(control_text main elapsed)"
check_eq "total time" "00:00" "$(control_text main total)"
check "the tray icon is there" wine_env_wait 10 has_tray_icon

e2e_log "a track played"
track="$E2E_WORK/media/tone.mp3"
mkdir -p "$(dirname "$track")"
make_track "$track" 3 440 "Release Tone"
keys_in main ctrl+e
check "Ctrl+E opens the Open dialog" wine_env_wait 10 dialog_shown 開く
dialog_enter "$(wine_env_winpath "$track")"
check "the track is in the playlist" wine_env_wait 5 list_count_is playlist names 1
capture="$E2E_WORK/release.raw"
check "sound capture runs" wine_env_capture_start "$capture"
keys_in main ctrl+m
check_eq "the title line" " Release Tone" "$(title_text)"
check_eq "the total time" "00:03" "$(total_text)"
check "the elapsed time runs" wine_env_wait 5 elapsed_is 00:02
wine_env_capture_stop
segments=$(audio_segments "$capture")
e2e_log "sound: $(wine_env_audio_level "$capture"); stretches: $(tr '\n' ';' <<<"$segments")"
read -r s_start s_end s_hz <<<"$(head -1 <<<"$segments")"
check "the track's tone is heard (${s_hz:-no} Hz for $(awk -v a="${s_start:-0}" -v b="${s_end:-0}" 'BEGIN { print b - a }') s)" \
  awk -v a="${s_start:-0}" -v b="${s_end:-0}" -v hz="${s_hz:-0}" 'BEGIN { exit !(b - a > 1.5 && hz > 400 && hz < 480) }'

e2e_log "Ctrl+Q while the track plays"
check "Ctrl+Q pressed in the main window" keys_in main ctrl+q
check "the player has ended" app_wait_exit sorane 20
check_eq "the playlist was written beside the program" "$(wine_env_winpath "$track")||" "$(crlf_text "$pkg/Sorane.lst")"
check_eq "and the settings" "[Position]|X=0|Y=0|[Window]|PL=0|Option=0|Always=0|[Option]|RANDOM=0|REPEAT=0|" \
  "$(crlf_text "$pkg/Sorane.ini")"
check_eq "the folder holds the package and those two files" \
  "$(tr ' ' '\n' <<<"$members Sorane.ini Sorane.lst" | sort | tr '\n' ' ')" "$(find "$pkg" -mindepth 1 -maxdepth 1 -printf '%f\n' | sort | tr '\n' ' ')"
