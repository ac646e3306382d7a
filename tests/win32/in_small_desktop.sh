#!/bin/sh
# Runs a GoogleTest program under Wine on a virtual desktop of its own, 400 by 300
# pixels, whose work area is that small. Wine gives a virtual desktop's monitor to
# every window of its wineserver, so the program runs in a prefix and a wineserver
# of its own (beside the harness's, on the run's display), never the harness's.
# The desktop's explorer returns 0 whatever the program does, so the verdict is
# read from the program's XML report.
#   in_small_desktop.sh HARNESS_DIR PROGRAM.exe REPORT.xml
set -eu
harness=$1 program=$2 report=$3
export WINEPREFIX="$harness/small-desktop-prefix" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
DISPLAY=:$(cat "$harness/display")
export DISPLAY
rm -f "$report"
status=0
wine explorer /desktop=calc-work-area,400x300 "$program" "--gtest_output=xml:$(wine winepath -w "$report")" \
  </dev/null || status=$?
wineserver -k || true
if [ "$status" -ne 0 ] || [ ! -s "$report" ]; then
  echo "no report from $program (exit status $status)" >&2
  exit 1
fi
grep -q '<testsuites [^>]*failures="0"[^>]*errors="0"' "$report"
