#!/usr/bin/env bash
# Starts the real program natively on Wayland, under a weston of its own on the headless backend, CYCLES
# times (3 by default): each time its window must map with the program's application id, its caption and
# the standard view's size, and closing it must end the program promptly and with status 0. Weston draws no
# window frames, so the program draws its own title bar: the window is the client area's width, not the
# 6 pixels wider that Qt's own frame makes it, and a title bar taller.
# Usage: wayland_smoke_test.sh PROGRAM PROBE_MODULE [CYCLES]. Exit status 77 (skipped) without weston.
# PROBE_MODULE is calc-window-probe.so, which reports the windows as weston sees them and closes them.
set -euo pipefail

program=$1 probe=$(realpath "$2") cycles=${3:-3}
app_id=${CALC_APP_ID:?the build gives the application id}
# The standard view right after start-up; the height holds the title bar and the menu bar too, whose
# heights the desktop's font decides, each at least 18 pixels, and the client area's 206 pixels.
width=217 client_height=206 bars_height=36
caption=' قروندل - ماشين حساب'

command -v weston >/dev/null || { echo "weston is missing: skipped"; exit 77; }

XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
weston_pid='' pid=''
cleanup() {
  [[ -z $pid ]] || kill -9 "$pid" 2>/dev/null || true
  [[ -z $weston_pid ]] || { kill "$weston_pid" 2>/dev/null; wait "$weston_pid" 2>/dev/null; } || true
  rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT
report=$XDG_RUNTIME_DIR/windows

weston --backend=headless-backend.so --socket=calc-wayland --no-config --modules="$probe" \
  >"$report" 2>"$XDG_RUNTIME_DIR/weston.log" &
weston_pid=$!

# Waits up to ten seconds for a command to succeed.
wait_for() {
  for _ in $(seq 100); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
last_report() { tail -n 1 "$report"; }
weston_ready() { [[ -S $XDG_RUNTIME_DIR/calc-wayland && -s $report ]]; }
window_mapped() { [[ $(last_report) == *"$app_id "* ]]; }
no_window() { [[ $(last_report) == windows: ]]; }
program_ended() { ! kill -0 "$pid" 2>/dev/null; }

wait_for weston_ready || { echo "weston did not start:"; cat "$XDG_RUNTIME_DIR/weston.log"; exit 1; }

export WAYLAND_DISPLAY=calc-wayland QT_QPA_PLATFORM=wayland
for ((cycle = 1; cycle <= cycles; cycle++)); do
  "$program" &
  pid=$!
  wait_for window_mapped || { echo "cycle $cycle: no window of the program was mapped"; exit 1; }
  windows=$(last_report)
  ((cycle > 1)) || echo "$windows"
  [[ $windows =~ " $app_id $width"x([0-9]+)" $caption;" ]] ||
    { echo "cycle $cycle: not $width pixels wide or another caption: $windows"; exit 1; }
  ((BASH_REMATCH[1] >= client_height + bars_height)) || { echo "cycle $cycle: too low: $windows"; exit 1; }

  kill -USR1 "$weston_pid"
  wait_for program_ended || { echo "cycle $cycle: the program still runs after its window was closed"; exit 1; }
  status=0
  wait "$pid" || status=$?
  pid=''
  ((status == 0)) || { echo "cycle $cycle: the program ended with status $status"; exit 1; }
  wait_for no_window || { echo "cycle $cycle: weston still shows a window: $(last_report)"; exit 1; }
done
echo "$cycles start and close cycles"
