#!/usr/bin/env bash
# Starts the real program on X11 under Xvfb and waits until its window is mapped.
# Usage: xvfb_smoke_test.sh PROGRAM. Exit status 77 (skipped) when xvfb-run is missing.
set -euo pipefail

program=$1
if [[ ${2:-} != --inside-xvfb ]]; then
  command -v xvfb-run >/dev/null || { echo "xvfb-run is missing: skipped"; exit 77; }
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$program" --inside-xvfb
fi

QT_QPA_PLATFORM=xcb "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

# The top-level window carries the program's class; Qt makes other, unmapped ones too.
viewable_window() {
  local id
  for id in $(xwininfo -root -tree | awk '/\("qorvandel-calc"/ { print $1 }'); do
    if xwininfo -id "$id" | grep -q 'Map State: IsViewable'; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

for _ in $(seq 200); do
  kill -0 "$pid" 2>/dev/null || { echo "the program ended before its window was mapped"; exit 1; }
  if window=$(viewable_window); then
    info=$(xwininfo -id "$window")
    echo "$info" | grep -E 'xwininfo:|Absolute|Width|Height'
    # The standard view right after start-up.
    grep -q 'Width: 217$' <<<"$info" || { echo "the window is not 217 pixels wide"; exit 1; }
    # Without a window manager there is no frame, and the window lies where the program put it: the client
    # area's corner, below the menu bar, at (273, 193); the client area is 206 high, so the window ends at 399.
    x=$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$info")
    y=$(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$info")
    height=$(awk '/Height:/ { print $2 }' <<<"$info")
    ((x == 273 && y + height == 193 + 206)) || { echo "the client area does not start at (273, 193)"; exit 1; }
    exit 0
  fi
  sleep 0.1
done
echo "no window of the program was mapped"
exit 1
