#!/usr/bin/env bash
# What a screen reader reads of the real window: the program runs under Xvfb on its own D-Bus
# session with the AT-SPI bus, and tools/read-accessible.py prints its accessible tree.
#   tools/read-accessible.sh [build-dir]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-build}")
bash "$here/install-missing.sh" xvfb x11-utils dbus at-spi2-core python3-pyatspi
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${KESTRIN_READ_INNER:-}" ]; then
  exec env KESTRIN_READ_INNER=1 dbus-run-session -- bash "$0" "$build"
fi
pids=()
trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done' EXIT
export DISPLAY=:$((200 + $$ % 500))
Xvfb "$DISPLAY" -screen 0 640x480x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$build/app/kestrin" >/dev/null 2>&1 &
pids+=($!)
sleep 2
/usr/bin/python3 "$here/read-accessible.py"
