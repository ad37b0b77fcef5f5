# Sourced by the scripts that show a window on a virtual desktop: Xvfb (640 x 480) with the
# openbox window manager, on a display of the script's own, ended with the script. Adds the two
# processes to the caller's `pids` array, which its exit trap kills; defines wait_for.
#   pids=(); trap '...kill "${pids[@]}"...' EXIT; source tools/virtual-desktop.sh
export DISPLAY=:$((200 + $$ % 500))
Xvfb "$DISPLAY" -screen 0 640x480x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
pids+=($!)

# The shown window whose title matches the pattern $1, once it is there; nothing after 10 s (a
# search may meet a window as it goes away).
wait_for() {
  local id=""
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) && [ -n "$id" ] && break
    sleep 0.1
  done
  echo "$id"
}
