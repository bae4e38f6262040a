#!/usr/bin/env bash
# Builds Sorane (the player and its library only) and starts it under Wine. On a desktop
# (DISPLAY set) the player appears on the current display; without one it runs on a virtual
# display, and this script says how to look at it. Installs what is missing first
# (scripts/setup.sh). The built files land in build/win32/bin, and the player keeps its
# Sorane.lst and Sorane.ini there.
#
# Ctrl+C here, or closing the terminal, ends the player the orderly way: its main window is
# asked to close, which runs the player's exit, so the playlist and the settings are kept.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
# shellcheck source=win32-configure.sh
. "$root/scripts/win32-configure.sh"

bash scripts/setup.sh
win32_configure . build/win32 RelWithDebInfo >/dev/null
# The probe of the end-to-end tests is what asks the main window to close.
cmake --build build/win32 -j "$(nproc)" --target Sorane VBMP3 sorane_probe

log="$root/build/run.log"
env_file="$root/build/run-env/env.sh" env_ready="$root/build/run-env/ready"
rm -f "$env_ready"
# The player, Wine and the virtual display run in a session of their own, so that neither
# Ctrl+C nor the terminal's hang-up reaches them: only this script hears those, and it
# ends the player through its exit.
setsid bash scripts/run-player.sh >"$log" 2>&1 </dev/null &
session=$!

# Runs a command in the player's Wine environment.
in_player_env() {
  (
    if [ -n "${DISPLAY:-}" ]; then
      export WINEPREFIX="$root/build/run-prefix" WINEARCH=win32 WINEDEBUG=-all
    elif [ -f "$env_ready" ]; then
      # shellcheck source=/dev/null # written by the session's wine_env_start
      . "$env_file"
    else
      exit 1
    fi
    "$@"
  )
}
session_running() { kill -0 "$session" 2>/dev/null; }
close_player() {
  trap '' INT TERM HUP
  { echo; echo "Ending Sorane through its exit (the list and the settings are kept)..."; } 2>/dev/null || true
  # WM_CLOSE (0x0010) to the main window: the player answers it with its exit sequence.
  in_player_env wine "$root/build/win32/bin/sorane_probe.exe" post main 0x0010 0 0 >/dev/null 2>&1 || true
  local n=200
  while session_running && [ $n -gt 0 ]; do sleep 0.1; n=$((n - 1)); done
  if session_running; then
    # Still there after 20 s (a dialog box of its own open, say, or not yet started): end
    # its Wine and the session at once.
    in_player_env wineserver -k >/dev/null 2>&1 || true
    kill -TERM -- "-$session" 2>/dev/null || true
  fi
}
trap close_player INT TERM HUP

if [ -n "${DISPLAY:-}" ]; then
  echo "Starting Sorane on $DISPLAY; end it with 終了(&Q) in its menu, Ctrl+Q, or Ctrl+C here."
else
  while session_running && [ ! -f "$env_ready" ]; do sleep 0.1; done
  if [ -f "$env_ready" ]; then
    # shellcheck source=/dev/null # written by the session's wine_env_start
    display=$(. "$env_file" && echo "$DISPLAY")
    echo "Sorane runs on the virtual display $display (Xvfb)."
    echo "To look at it from another shell:"
    echo "  DISPLAY=$display import -window root sorane.png      # a screenshot"
    echo "  x11vnc -display $display -localhost                    # live, with a VNC viewer (apt-get install x11vnc)"
    echo "Stop with Ctrl+C here, or Ctrl+Q in the player."
  fi
fi
echo "Wine's messages go to $log."
while session_running; do wait "$session" || true; done
