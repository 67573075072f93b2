#!/usr/bin/env bash
# Starts the application from the default build; explains itself where there is no display.
set -euo pipefail
cd "$(dirname "$0")/.."
app=build/default/src/ui/vantro
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != "offscreen" ]; then
  echo "vantro: no display here (DISPLAY and WAYLAND_DISPLAY are unset); render screens with: $app --snapshot launcher --out launcher.png" >&2
  exit 1
fi
exec "$app" "$@"
