#!/usr/bin/env bash
# Runs a Windows program under Wine inside the test environment (scripts/wine-env.sh).
# Refuses to run without one, so that no test ever boots a default ~/.wine by accident.
set -u
if [ -n "${WINE_ENV_DIR:-}" ] && [ -f "$WINE_ENV_DIR/env.sh" ]; then
  # shellcheck source=/dev/null # env.sh is written by wine_env_start
  . "$WINE_ENV_DIR/env.sh"
fi
if [ -z "${WINEPREFIX:-}" ]; then
  echo "wine-run: no Wine test environment (WINE_ENV_DIR); run the tests through scripts/test.sh" >&2
  exit 2
fi
exec wine "$@"
