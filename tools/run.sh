#!/usr/bin/env bash
# Starts the window program. Without a display it says how to run it anyway.
set -euo pipefail
build=${1:-build}
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found (DISPLAY and WAYLAND_DISPLAY are empty), so the window cannot open." >&2
  echo "Run it in a virtual display instead:  xvfb-run -a $build/app/kestrin" >&2
  echo "Or see the engine at work from the terminal:  bash tools/demo.sh $build" >&2
  exit 1
fi
exec "$build/app/kestrin"
