#!/usr/bin/env bash
# Runs the Windows build's GoogleTest suites (the file layer's, the engine's and the command
# line's) under Wine with CTest, each suite through tools/wine-run.sh, and sums up what
# GoogleTest counted. A failing suite's whole output is shown.
#   tools/windows-test.sh WINDOWS_BUILD
set -euo pipefail
build=${1:-build-windows}
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
(cd "$build" && ctest --output-on-failure -V -j "$(nproc)") >"$log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  cat "$log"
else
  grep -E '^[0-9]+: \[(==========|  PASSED  |  SKIPPED )\]|tests passed' "$log" || true
fi
# The suites' closing lines ("1: [  PASSED  ] 30 tests."), summed; what ran and neither passed
# nor was skipped failed.
total() {
  awk -v tag="[$1] " '/^[0-9]+: / && index($0, tag) && match($0, /\] [0-9]+ tests?/) {
                        s += substr($0, RSTART + 2) + 0
                      }
                      END { print s + 0 }' "$log"
}
ran=$(total '==========') passed=$(total '  PASSED  ') skipped=$(total '  SKIPPED ')
[ "$ran" -gt 0 ] || { echo "test-windows: no test ran" >&2; exit 1; }
echo "test-windows: $passed passed, $((ran - passed - skipped)) failed, $skipped skipped"
exit "$status"
