#!/usr/bin/env bash
# Screenshots of the real window program on a desktop: Xvfb with the openbox window manager, the
# program driven with xdotool and the screen grabbed with ImageMagick. Shows the window with its
# title-bar icon (and that icon enlarged), a message box, the file chooser in split and in merge
# mode, and the folder chooser.
#   tools/desktop-shots.sh [build-dir] [output-dir]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-build}")
out=$(realpath -m "${2:-$build/desktop-shots}")
bash "$here/install-missing.sh" xvfb openbox xdotool imagemagick x11-utils
mkdir -p "$out"
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

source "$here/virtual-desktop.sh"
sleep 1

shot() { sleep 0.7; import -window root "$out/$1.png"; echo "$out/$1.png"; }
# A click at client pixel (x, y) of the main window.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
# Closes the dialog titled $1 with the key $2 and waits until it is gone.
close() {
  wait_for "$1" >/dev/null
  xdotool key "$2" # to the dialog, which has the focus
  while xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; do sleep 0.1; done
  sleep 0.5
}

# A folder with a file to split and a set's index, where the file chooser opens.
mkdir -p "$work/数据"
printf 'movie' >"$work/数据/movie.avi"
printf 'index' >"$work/数据/movie.hpe"
cd "$work/数据"
QT_QPA_PLATFORM=xcb "$build/app/kestrin" >/dev/null 2>&1 &
pids+=($!)
window=$(wait_for 'Kestrin')
sleep 1

shot window
# The title bar's left end, where openbox shows the window's icon, enlarged.
eval "$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {print "X=" $4} /Absolute upper-left Y/ {print "Y=" $4}')"
import -window root -crop 40x28+$((X - 4))+$((Y - 24)) png:- | convert - -scale 1000% "$out/title-icon.png"
echo "$out/title-icon.png"

click 46 178 # 分割 with no file chosen
wait_for '提示' >/dev/null
shot message-box
close '提示' Return

click 283 54 # ... beside the file box, split mode
wait_for '打开文件' >/dev/null
shot file-chooser-split
xdotool type movie.avi # chosen: the folder chooser now opens in its folder
close '打开文件' Return

click 283 86 # ... beside the target folder box
wait_for '选择文件夹' >/dev/null
shot folder-chooser
close '选择文件夹' Escape

click 97 17 # 合并文件
click 283 54
wait_for '打开文件' >/dev/null
shot file-chooser-merge
close '打开文件' Escape
