#!/bin/sh
# Runs a GoogleTest program under Wine on a virtual desktop of its own, 400 by 300
# pixels, whose work area is that small. The desktop's explorer returns 0 whatever
# the program does, so the verdict is read from the program's XML report.
#   in_small_desktop.sh WINE PROGRAM.exe REPORT.xml
set -eu
wine=$1 program=$2 report=$3
rm -f "$report"
"$wine" explorer /desktop=calc-work-area,400x300 "$program" "--gtest_output=xml:$("$wine" winepath -w "$report")"
[ -s "$report" ] || {
  echo "no report from $program" >&2
  exit 1
}
grep -q '<testsuites [^>]*failures="0"[^>]*errors="0"' "$report"
