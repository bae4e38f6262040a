#!/usr/bin/env bash
# Builds Sorane and starts it under Wine. On a desktop (DISPLAY set) the player appears on
# the current display; without one it runs on a virtual display, and this script says how
# to look at it. Installs what is missing first (scripts/setup.sh).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

bash scripts/setup.sh
cmake -S . -B build/win32 -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake
cmake --build build/win32 -j "$(nproc)"

. scripts/wine-env.sh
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
  echo "Starting Sorane on $DISPLAY; end it with 終了(&Q) in its menu or Ctrl+Q."
  cd "$app" && LANG=${LANG:-ja_JP.UTF-8} wine ./Sorane.exe
else
  wine_env_start "$root/build/run-env" >/dev/null
  trap wine_env_stop EXIT
  echo "Sorane runs on the virtual display $DISPLAY (Xvfb)."
  echo "To look at it from another shell:"
  echo "  DISPLAY=$DISPLAY import -window root sorane.png      # a screenshot"
  echo "  x11vnc -display $DISPLAY -localhost                    # live, with a VNC viewer (apt-get install x11vnc)"
  echo "Stop with Ctrl+C here, or Ctrl+Q in the player."
  cd "$app" && wine ./Sorane.exe
fi
