#!/usr/bin/env bash
# Runs a Windows program under Wine in the project's private prefix (WINEPREFIX, by default
# /tmp/wine-kestrin), with no display and no log; the first run makes the prefix, without the
# .NET and browser add-ons, which nothing here needs.
#   tools/wine-run.sh PROGRAM.exe [ARGUMENT...]
set -euo pipefail
export WINEPREFIX=${WINEPREFIX:-/tmp/wine-kestrin} WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
wine=$(command -v wine64 || true)
[ -n "$wine" ] || { [ -x /usr/lib/wine/wine64 ] && wine=/usr/lib/wine/wine64; } || wine=wine
# Suites run side by side; one of them makes the prefix while the others wait for it.
mkdir -p "$(dirname "$WINEPREFIX")"
(
  flock 9
  [ -f "$WINEPREFIX/system.reg" ] || "$wine" wineboot --init >/dev/null 2>&1
) 9>"$WINEPREFIX.lock"
exec "$wine" "$@"
