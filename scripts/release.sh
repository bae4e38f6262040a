#!/usr/bin/env bash
# Builds the release package: Sorane.exe and VBMP3.dll in the Release configuration
# (optimised, no symbols), the user guides, the licence and the third-party notices, in
# BUILD_DIR/Sorane-<version>-win32.zip (BUILD_DIR defaults to build/release). Installs what
# is missing first (scripts/setup.sh).
#
# Two runs from the same sources give the same bytes, in any folder and at any time: the
# binaries carry no folder names and no link time, and every member of the zip has the
# time of the last commit (or SOURCE_DATE_EPOCH when given), fixed permissions and a fixed
# order, without the extra fields that would hold owners and access times.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$(mkdir -p "${1:-$root/build/release}" && cd "${1:-$root/build/release}" && pwd)
cd "$root"
# shellcheck source=win32-configure.sh
. "$root/scripts/win32-configure.sh"

bash scripts/setup.sh
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null || echo 315532800)
fi
# The zip format cannot hold a time before 1980.
[ "$SOURCE_DATE_EPOCH" -ge 315532800 ] || SOURCE_DATE_EPOCH=315532800
export SOURCE_DATE_EPOCH

win32_configure . "$out" Release >"$out/configure.log" ||
  { cat "$out/configure.log"; exit 1; }
cmake --build "$out" --target Sorane VBMP3 -j "$(nproc)"
version=$(cat "$out/version.txt")

stage="$out/package"
rm -rf "$stage"; mkdir -p "$stage"
cp "$out/bin/Sorane.exe" "$out/bin/VBMP3.dll" "$stage/"
# Text for Notepad: CR LF line ends (older Notepads show nothing else as a line break),
# and the Japanese guide in UTF-8 with a byte-order mark, which every Notepad since
# Windows 2000 reads as UTF-8 instead of the ANSI code page.
notepad_text() { sed 's/\r$//; s/$/\r/' "$1"; }
{ printf '\xef\xbb\xbf'; notepad_text docs/guide-ja.md; } >"$stage/guide-ja.txt"
notepad_text docs/guide-en.md >"$stage/guide-en.txt"
notepad_text LICENSE >"$stage/LICENSE.txt"
notepad_text THIRD-PARTY-NOTICES.txt >"$stage/THIRD-PARTY-NOTICES.txt"

members=(Sorane.exe VBMP3.dll guide-ja.txt guide-en.txt LICENSE.txt THIRD-PARTY-NOTICES.txt)
chmod 0644 "${members[@]/#/$stage/}"
touch -d "@$SOURCE_DATE_EPOCH" "${members[@]/#/$stage/}"
zip="$out/Sorane-$version-win32.zip"
rm -f "$zip"
# -X: no extra fields (owner, access times); DOS times are local, so one time zone for all.
(cd "$stage" && TZ=UTC zip -X -D -9 -q "$zip" "${members[@]}")
echo "release: $zip ($(stat -c %s "$zip") bytes)"
