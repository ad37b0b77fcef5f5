#!/usr/bin/env bash
# Starts the window program when it has been built; until then, shows the engine at work
# with a demonstration split and merge through kestrin-cli.
set -euo pipefail
build=${1:-build}
if [ -x "$build/app/kestrin" ]; then
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found (DISPLAY and WAYLAND_DISPLAY are empty), so the window cannot open." >&2
    echo "Run it in a virtual display instead:  xvfb-run -a $build/app/kestrin" >&2
    exit 1
  fi
  exec "$build/app/kestrin"
fi
exec bash tools/demo.sh "$build"
