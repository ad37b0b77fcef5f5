#!/usr/bin/env bash
# The window program for Windows under Wine, on a virtual desktop (Xvfb with openbox): starts
# kestrin.exe, finds its window by its title, checks the client area's size and pixels of the
# text boxes' frames and of the buttons (the values the Linux tests check on the canvas: the
# canvas and the controls are the same code), that the captions are drawn, and keeps a
# screenshot. Then it splits a file with a Chinese name in 1 MB pieces and merges it back into
# another folder, through the system's file and folder choosers, compares the result byte for
# byte, and ends the program with its 退出 button. In its own Wine prefix, where 宋体 and SimSun are set to stand for AR PL UMing CN
# (Wine has no SimSun; a Chinese Windows has its own).
#   tools/windows-window-check.sh [WINDOWS_BUILD] [OUTPUT_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-build-windows}")
out=$(realpath -m "${2:-$build/window-check}")
exe="$build/app/kestrin.exe"
[ -f "$exe" ] || { echo "windows-window-check: $exe is missing (make windows)" >&2; exit 1; }
mkdir -p "$out"
pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; }
trap cleanup EXIT

source "$here/virtual-desktop.sh"

export WINEPREFIX=${WINEPREFIX:-/tmp/wine-kestrin-window} WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
# Checks run side by side; one of them makes the prefix while the others wait for it.
mkdir -p "$(dirname "$WINEPREFIX")"
(
  flock 9
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    "$wine" wineboot --init >/dev/null 2>&1
    key='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes'
    for face in 宋体 SimSun; do "$wine" reg add "$key" /v "$face" /d "AR PL UMing CN" /f >/dev/null 2>&1; done
    "$wineserver" -w
  fi
) 9>"$WINEPREFIX.lock"
failures=0
# The host's own tests, when built (make windows-window-check builds them): they make windows.
tests="$build/tests/platform/ui/kestrin_ui_tests.exe"
if [ -f "$tests" ]; then
  if "$wine" "$tests" --gtest_brief=1 >"$out/ui-tests.log" 2>&1; then
    echo "ok   the host's tests: $(grep -o 'PASSED  \] [0-9]* tests' "$out/ui-tests.log")"
  else
    cat "$out/ui-tests.log"
    echo "FAIL the host's tests"
    failures=$((failures + 1))
  fi
fi

"$wine" "$exe" >"$out/kestrin.log" 2>&1 &
pids+=($!)

check() { # what, expected, actual
  if [ "$2" = "$3" ]; then echo "ok   $1: $3"; else echo "FAIL $1: $3, expected $2"; failures=$((failures + 1)); fi
}
window=""
for _ in $(seq 300); do
  window=$(xdotool search --onlyvisible --name '^Kestrin文件分割器V1.10$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || { echo "FAIL the window titled Kestrin文件分割器V1.10 did not appear"; exit 1; }
sleep 1.5 # the first paint
check "client area" 312x199 "$(xwininfo -id "$window" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')"
shot="$out/window.png"
import -window "$window" "$shot"
import -window root "$out/desktop.png"
pixel() { convert "${3:-$shot}" -format "%[pixel:p{$1,$2}]" info: | sed 's/^srgb(\(.*\))$/\1/'; }

# The blue frames the window draws around its flattened text boxes (pixels of the window).
for corner in 72,43 263,63 167,43 72,76 263,96 72,107 140,127; do
  check "text box frame at $corner" 84,165,213 "$(pixel "${corner%,*}" "${corner#*,}")"
done
# The three beveled buttons, 73 x 21 at y = 168: the outline, the white inner edge, the dotted
# corner, the face, and the corner the window's region leaves out (the form shows there).
for left in 10 118 228; do
  check "button at $left: outline" 112,112,112 "$(pixel $((left + 36)) 168)"
  check "button at $left: bottom outline" 112,112,112 "$(pixel $((left + 36)) 188)"
  check "button at $left: inner edge" 255,255,255 "$(pixel $((left + 36)) 169)"
  check "button at $left: corner dot" 95,150,190 "$(pixel $((left + 1)) 169)"
  check "button at $left: upper face" 240,240,240 "$(pixel $((left + 3)) 170)"
  check "button at $left: outside its region" 240,240,240 "$(pixel "$left" 168)"
  # Its caption: dark pixels in the middle of the face.
  dark=$(convert "$shot" -crop 40x13+$((left + 16))+172 +repage -threshold 40% -negate -format '%[fx:mean*w*h]' info:)
  check "button at $left: caption drawn" yes "$([ "${dark%.*}" -gt 10 ] && echo yes || echo "no ($dark dark pixels)")"
done
echo "screenshot: $shot"

# The mouse over 分割 lights its outline; leaving it (the system's leave notice) puts it back.
xdotool mousemove --window "$window" 46 178
sleep 0.8
import -window "$window" "$out/hover.png"
check "button under the mouse: outline" 50,117,167 "$(pixel 46 188 "$out/hover.png")"
xdotool mousemove --window "$window" 46 140
sleep 0.8
import -window "$window" "$out/left.png"
check "button the mouse left: outline" 112,112,112 "$(pixel 46 188 "$out/left.png")"

# --- Split and merge through the real dialogs. Client pixels of the main window:
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }
wait_gone() { for _ in $(seq 100); do [ -z "$(wait_for_once "$1")" ] && return; sleep 0.1; done; }
wait_for_once() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true; }
# The file chooser (Wine's layout): opens the only file the filter shows in the folder $1.
choose_file() {
  local dialog
  dialog=$(wait_for "^打开文件$")
  [ -n "$dialog" ] || { echo "FAIL the file chooser did not open"; return 1; }
  xdotool mousemove --window "$dialog" 296 280 click 1 key End
  for _ in $(seq 80); do xdotool key BackSpace; done
  xdotool type --delay 10 "$1"
  xdotool key Return
  sleep 1
  xdotool mousemove --window "$dialog" 146 40 click --repeat 2 --delay 100 1
  wait_gone "打开文件"
}
# The folder chooser: from the drive, down the folders named in $@ by typing their names.
choose_folder() {
  local dialog part
  dialog=$(wait_for "^Browse for Folder$")
  [ -n "$dialog" ] || dialog=$(wait_for "^浏览文件夹$")
  [ -n "$dialog" ] || { echo "FAIL the folder chooser did not open"; return 1; }
  for part in "$@"; do
    xdotool type --delay 60 "$part"
    sleep 0.3
    xdotool key Right
    sleep 0.3
  done
  xdotool key Return
  wait_gone "Browse for Folder"
}
# The notice titled 提示 that ends a run ($1: split or merge), kept as a screenshot (its text
# is the system's static control, out of xdotool's reach), then closed.
notice() {
  local box
  box=$(wait_for "^提示$")
  check "notice 提示 after the $1" yes "$([ -n "$box" ] && echo yes || echo no)"
  [ -n "$box" ] || return 0
  import -window root "$out/notice-$1.png"
  xdotool key Return
  wait_gone "提示"
}
work=$(mktemp -d /tmp/kwc.XXXXXX)
mkdir -p "$work/src" "$work/out" "$work/joined"
head -c 3000000 /dev/urandom >"$work/src/测试文件.bin"
w=$(basename "$work")

click 100 117 && xdotool key End BackSpace BackSpace BackSpace && xdotool type 1   # size 1
click 200 119                                                                  # MB
click 283 54 && choose_file "Z:\\tmp\\$w\\src\\"
click 283 86 && choose_folder tmp "$w" out
click 46 178                                                                   # 分割
notice split
check "pieces" "001.pe 002.pe 003.pe 测试文件.hpe" "$(cd "$work/out" && ls | sort | tr '\n' ' ' | sed 's/ $//')"
click 110 17                                                                   # 合并文件
click 283 54 && choose_file "Z:\\tmp\\$w\\out\\"
click 283 86 && choose_folder tmp "$w" joined
click 154 178                                                                  # 合并
notice merge
check "merged file" same "$(cmp -s "$work/src/测试文件.bin" "$work/joined/测试文件.bin" && echo same || echo differs)"
import -window "$window" "$out/after-merge.png"
click 264 178                                                                  # 退出
gone=no
for _ in $(seq 50); do [ -z "$(wait_for_once 'Kestrin文件分割器V1.10')" ] && gone=yes && break; sleep 0.1; done
check "退出 ends the program" yes "$gone"
rm -rf "$work"

[ "$failures" -eq 0 ] || { echo "windows-window-check: $failures checks failed" >&2; exit 1; }
echo "windows-window-check: all checks passed"
