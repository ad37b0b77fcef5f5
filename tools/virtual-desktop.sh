# Sourced by the scripts that show a window on a virtual desktop: Xvfb (640 x 480) with the
# openbox window manager, on a display of the script's own, ended with the script. Adds the two
# processes to the caller's `pids` array, which its exit trap kills.
#   pids=(); trap '...kill "${pids[@]}"...' EXIT; source tools/virtual-desktop.sh
export DISPLAY=:$((200 + $$ % 500))
Xvfb "$DISPLAY" -screen 0 640x480x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
pids+=($!)
