#!/usr/bin/env bash
# The built player under Wine, the part of scripts/run.sh that runs in a session of its own:
# on the current display when DISPLAY is set, otherwise on a virtual display (Xvfb with a
# window manager and a tray) whose settings it writes to build/run-env/env.sh (complete once
# build/run-env/ready is there). Returns when
# the player has ended, and stops whatever it started.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=wine-env.sh
. "$root/scripts/wine-env.sh"
app="$root/build/win32/bin"
export WINE_ENV_PREFIX_CACHE="$root/build/wine-prefix-cache"

if [ -n "${DISPLAY:-}" ]; then
  # The user's own display and sound; a prefix of our own, set up once with the Japanese
  # fonts the player asks for.
  export WINEPREFIX="$root/build/run-prefix" WINEARCH=win32 WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    WINE_ENV_DIR="$root/build/run-setup"; mkdir -p "$WINE_ENV_DIR/log"
    wineboot -i >/dev/null 2>&1 || true; wineserver -w || true
    WINE_ENV_AUDIO=${WINE_ENV_AUDIO-pulse} _wine_env_configure_prefix
  fi
  cd "$app" && LANG=${LANG:-ja_JP.UTF-8} wine ./Sorane.exe
else
  rm -f "$root/build/run-env/ready"
  wine_env_start "$root/build/run-env" >/dev/null
  trap wine_env_stop EXIT
  : >"$WINE_ENV_DIR/ready"  # env.sh is complete
  (cd "$app" && wine ./Sorane.exe)
fi
