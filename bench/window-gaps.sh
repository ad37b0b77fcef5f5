#!/usr/bin/env bash
# How long the window's event loop goes without turning while a split or merge runs, measured
# inside the real window program (KESTRIN_LOOP_GAPS) under Xvfb and driven with xdotool:
#   - a SIZE_MIB split (100 MB pieces) and its merge on the local disk;
#   - a THROTTLED_MIB split and merge whose target folder is on a loop device whose writes the
#     blkio (cgroup v1) or io (cgroup v2) controller limits to RATE_MB MB/s (root only);
#   - a file dialog opened during a split whose source is read from the throttled device (at
#     RATE_MB MB/s, its cached pages dropped, so the copying lasts): the bytes the split writes
#     while the dialog is open;
#   - the window closed during a merge's final flush: the time from the flush's return to the
#     program's end.
#   - for comparison, the window with no run: left alone for 10 s, and with the file dialog
#     opened and closed (the dialog's own opening is a gap of its own).
# Each run prints the longest gap and the phase it began and ended in (idle, copying, flushing,
# notice), and the longest gap begun in each phase.
#   bench/window-gaps.sh [BUILD]   (SIZE_MIB=2048 THROTTLED_MIB=512 RATE_MB=20 BENCH_DIR=/tmp
#                                    change the defaults; CASES="idle local throttled dialog
#                                    close" picks the cases)
set -euo pipefail
build=${1:-build}
app="$(cd "$build" && pwd)/app/kestrin"
size_mib=${SIZE_MIB:-2048}
throttled_mib=${THROTTLED_MIB:-512}
rate_mb=${RATE_MB:-20}
cases=" ${CASES:-idle local throttled dialog close} "
wanted() { [[ $cases == *" $1 "* ]]; }
[ -x "$app" ] || { echo "build the window program first (make build)" >&2; exit 1; }
for tool in Xvfb openbox xdotool strace mkfs.ext4; do
  command -v "$tool" > /dev/null || { echo "$tool is missing (tools/setup-deps.sh bench)" >&2; exit 1; }
done

work=$(mktemp -d "${BENCH_DIR:-${TMPDIR:-/tmp}}/kestrin-window-XXXXXX")
pids=()
loop=
throttle_file=
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null || true; done
  if [ -n "$throttle_file" ]; then
    echo "$(device_of "$loop") 0" > "$throttle_file/blkio.throttle.write_bps_device" || true
    echo "$(device_of "$loop") 0" > "$throttle_file/blkio.throttle.read_bps_device" || true
  fi
  if [ -n "$loop" ]; then umount "$work/slow" 2> /dev/null || true; losetup -d "$loop" || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
device_of() { cat "/sys/block/$(basename "$1")/dev"; }

# --- the display ---------------------------------------------------------------------------
start_display() {
  local n=77
  while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
  pids+=($!)
  export DISPLAY=":$n"
  for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
  openbox > "$work/openbox.log" 2>&1 &
  pids+=($!)
  sleep 1
}

# --- the window ----------------------------------------------------------------------------
# Client pixels of the controls (twips / 15).
txtPsd="120 53"; Text1="120 86"; Option3="200 119"; GetFile="100 17"
Command2="40 178"; Command3="150 178"; tQueries="260 178"; cmdFile="283 54"

app_pid=; win=
start_window() { # GAPS_FILE
  KESTRIN_LOOP_GAPS=$1 QT_QPA_PLATFORM=xcb ${APP_WRAPPER:-} "$app" > "$work/app.log" 2>&1 &
  app_pid=$!
  win=$(timeout 30 xdotool search --sync --onlyvisible --pid "$app_pid" | head -1)
  sleep 0.5
}
click() { # X Y
  xdotool mousemove --window "$win" "$1" "$2" click 1
  sleep 0.2
}
type_into() { # X Y TEXT
  click "$1" "$2"
  xdotool type --delay 2 "$3"
}
# The number of windows of the program on screen (the main window, a notice, a dialog).
windows_shown() { xdotool search --onlyvisible --pid "$app_pid" 2> /dev/null | wc -l; }
wait_for_windows() { # COUNT TIMEOUT_SECONDS
  local deadline=$((SECONDS + $2))
  while [ "$(windows_shown)" -lt "$1" ]; do
    [ $SECONDS -lt $deadline ] || { echo "timed out waiting for a window" >&2; return 1; }
    sleep 0.1
  done
}
ended() { [ ! -e "/proc/$app_pid" ] || [ "$(awk '{print $3}' "/proc/$app_pid/stat" 2> /dev/null)" = Z ]; }
quit_window() {
  click $tQueries
  wait "$app_pid" || true
}
close_notice() {
  sleep 0.3
  xdotool key Return
  sleep 0.3
}
start_split() { # SOURCE FOLDER
  type_into $txtPsd "$1"
  type_into $Text1 "$2/"
  click $Option3 # 100 MB pieces
  click $Command2
}
start_merge() { # INDEX FOLDER
  click $GetFile
  type_into $txtPsd "$1"
  type_into $Text1 "$2/"
  click $Command3
}
report() { # NAME GAPS_FILE
  printf '%-34s %s\n' "$1" "$(head -1 "$2")"
  sed -n 's/^phase /    /p' "$2"
}

# One run from the first click to the notice, closed with OK, and the window closed.
measure_run() { # NAME KIND(split|merge) INPUT FOLDER
  local gaps="$work/gaps-$RANDOM"
  start_window "$gaps"
  "start_$2" "$3" "$4"
  wait_for_windows 2 3600
  close_notice
  quit_window
  report "$1" "$gaps"
}

# The window with no run: its loop's gaps with nothing to do, and around the dialog's opening.
measure_idle() {
  start_window "$work/gaps-idle"
  sleep 10
  quit_window
  report "no run, 10 s" "$work/gaps-idle"
  start_window "$work/gaps-idle-dialog"
  click $cmdFile
  wait_for_windows 2 30
  sleep 1
  xdotool key Escape
  sleep 0.5
  quit_window
  report "no run, file dialog opened" "$work/gaps-idle-dialog"
}

bytes_in() { du -sb --apparent-size "$1" | cut -f1; }

# The split goes on while the file dialog is open: the bytes written in the seconds it is open.
measure_dialog() { # SOURCE FOLDER
  local gaps="$work/gaps-dialog"
  start_window "$gaps"
  start_split "$1" "$2"
  sleep 1
  click $cmdFile
  wait_for_windows 2 30
  local before after
  before=$(bytes_in "$2")
  sleep 3
  after=$(bytes_in "$2")
  xdotool key Escape
  sleep 0.5
  quit_window
  printf '%-34s %s MiB written in the 3 s the dialog was open\n' "split, file dialog open" \
    $(((after - before) >> 20))
  report "split, file dialog open" "$gaps"
}

# Is a thread of the program in fsync(2) (x86-64 system call 74)? A thread that the kernel runs
# inside the call shows "running" instead, so only a yes is sure.
in_fsync() { grep -qs '^74 ' /proc/"$app_pid"/task/*/syscall; }

# The window closed during the merge's final flush: how long after the flush returned the
# program ended. strace, attached to the program, times the flush (fsync) and the exit.
measure_close_in_flush() { # INDEX FOLDER
  local gaps="$work/gaps-close" trace="$work/strace.log"
  start_window "$gaps"
  strace -f -ttt -T -e trace=fsync,exit_group -o "$trace" -p "$app_pid" 2> /dev/null &
  local tracer=$!
  sleep 1
  start_merge "$1" "$2"
  until in_fsync; do ended && { echo "the merge ended before its flush" >&2; return 1; }; sleep 0.01; done
  local closed
  closed=$(date +%s.%N)
  click $tQueries
  wait "$app_pid" || true
  wait "$tracer" || true
  # The longest fsync is the output's flush: its start plus its duration is its return.
  awk -v pid="$app_pid" -v closed="$closed" '
    # A call another thread interrupts is logged "fsync(12 <unfinished ...>" at its start and
    # "<... fsync resumed>) = 0 <26.87>" at its return.
    /fsync/ && /<[0-9.]+>$/ {
      d = $NF; gsub(/[<>]/, "", d)
      if (d + 0 > longest) { longest = d + 0; end = /resumed/ ? $2 : $2 + d }
    }
    $1 == pid && /\+\+\+ exited/ { exited = $2 }
    END { printf "%-34s closed %.1f s before the flush returned; the program ended %d ms after it\n",
                 "merge, closed in the final flush", end - closed, (exited - end) * 1000 }' "$trace"
  report "merge, closed in the final flush" "$gaps"
}

# --- the throttled disk --------------------------------------------------------------------
throttle() {
  [ "$(id -u)" = 0 ] || { echo "throttled cases skipped: they need root (a loop device and a cgroup limit)"; return 1; }
  local image="$work/slow.img" bps=$((rate_mb * 1000 * 1000))
  truncate -s $((throttled_mib * 2 + 256))M "$image"
  loop=$(losetup -f --show "$image" 2> /dev/null) || { echo "throttled cases skipped: no loop device"; return 1; }
  mkfs.ext4 -q -F "$loop" && mkdir -p "$work/slow" && mount "$loop" "$work/slow"
  if [ -w /sys/fs/cgroup/blkio/blkio.throttle.write_bps_device ]; then
    throttle_file=/sys/fs/cgroup/blkio
    echo "$(device_of "$loop") $bps" > "$throttle_file/blkio.throttle.write_bps_device"
    echo "$(device_of "$loop") $bps" > "$throttle_file/blkio.throttle.read_bps_device"
    echo "throttle: cgroup v1 blkio.throttle.{write,read}_bps_device = $bps B/s on $loop (in the root cgroup, so the kernel's writeback is limited too)"
  elif [ -w /sys/fs/cgroup/io.max ] || grep -qw io /sys/fs/cgroup/cgroup.controllers 2> /dev/null; then
    mkdir -p /sys/fs/cgroup/kestrin-bench
    echo +io > /sys/fs/cgroup/cgroup.subtree_control
    echo "$(device_of "$loop") wbps=$bps rbps=$bps" > /sys/fs/cgroup/kestrin-bench/io.max
    echo $$ > /sys/fs/cgroup/kestrin-bench/cgroup.procs
    echo "throttle: cgroup v2 io.max wbps=$bps rbps=$bps on $loop (this script's cgroup)"
  else
    echo "throttled cases skipped: no blkio or io controller"; return 1
  fi
}

# --- the cases -----------------------------------------------------------------------------
start_display
wanted idle && measure_idle
if wanted local; then
  mkdir -p "$work/big" "$work/pieces" "$work/joined"
  echo "making a ${size_mib} MiB file in $work ..."
  head -c $((size_mib << 20)) /dev/urandom > "$work/big/source.bin"
  sync
  measure_run "split ${size_mib} MiB, local disk" split "$work/big/source.bin" "$work/pieces"
  measure_run "merge ${size_mib} MiB, local disk" merge "$work/pieces/source.hpe" "$work/joined"
  cmp -s "$work/big/source.bin" "$work/joined/source.bin" || { echo "the merge differs from the source" >&2; exit 1; }
  rm -rf "$work/big" "$work/pieces" "$work/joined"
fi

wanted throttled || wanted dialog || wanted close || exit 0
throttle || exit 0
mkdir -p "$work/small" "$work/slow/pieces" "$work/slow/joined"
head -c $((throttled_mib << 20)) /dev/urandom > "$work/small/source.bin"
sync
name="${throttled_mib} MiB, ${rate_mb} MB/s target"
wanted throttled && measure_run "split $name" split "$work/small/source.bin" "$work/slow/pieces"
if wanted throttled || wanted close; then
  [ -e "$work/slow/pieces/source.hpe" ] ||
    "$(dirname "$app")/../cli/kestrin-cli" split "$work/small/source.bin" --size 100 --mb --to "$work/slow/pieces" 2> /dev/null
  cp "$work/slow/pieces/"* "$work/small/" # the pieces local, the merge's target slow
  rm -rf "$work/slow/pieces"
  mkdir -p "$work/slow/pieces"
fi
if wanted throttled; then
  measure_run "merge $name" merge "$work/small/source.hpe" "$work/slow/joined"
  cmp -s "$work/small/source.bin" "$work/slow/joined/source.bin" || { echo "the merge differs from the source" >&2; exit 1; }
  rm -f "$work/slow/joined/"*
fi
if wanted dialog; then
  cp "$work/small/source.bin" "$work/slow/source.bin"
  sync
  dd if="$work/slow/source.bin" iflag=nocache count=0 status=none # its pages leave the cache
  mkdir -p "$work/dialog"
  measure_dialog "$work/slow/source.bin" "$work/dialog"
  rm -rf "$work/dialog" "$work/slow/source.bin"
fi
rm -rf "$work/slow/pieces"
sync
wanted close && measure_close_in_flush "$work/small/source.hpe" "$work/slow/joined"
exit 0
