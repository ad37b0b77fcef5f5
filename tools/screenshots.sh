#!/usr/bin/env bash
# Screenshots of the real window under Xvfb (X11): at load, in merge mode and mid-split.
# Usage: tools/screenshots.sh [build-dir] [output-dir] [size of the file split, MiB]
set -euo pipefail
build=${1:-build}
out=${2:-$build/screenshots}
mkdir -p "$out"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" "$build/tests/e2e/kestrin_window_shots" "$out" "${3:-800}"
