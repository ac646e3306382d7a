#!/usr/bin/env bash
# Start-up of the Windows program under Wine beside startup-floor-win32: the time from
# starting each program until its window is shown and painted, and its peak working
# set, over RUNS interleaved runs each (after one unmeasured warm-up run of each), in
# the Wine prefix and on the Xvfb of the windows preset's tests.
#
#   bench/startup_win32/run.sh [BUILD_DIR [RUNS]]     (default: build/windows, 20)
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath "${1:-$root/build/windows}")
runs=${2:-20}

wine=$build/wine/wine
probe=$build/bin/startup-probe-win32.exe
calc=$build/bin/qorvandel-calc.exe
floor=$build/bin/startup-floor-win32.exe
for program in "$wine" "$probe" "$calc" "$floor"; do
  [[ -e $program ]] || { echo "run.sh: $program is not built" >&2; exit 1; }
done

results=$(mktemp -d)
"$wine" --start-display
"$wine" --start
trap '"$wine" --stop; "$wine" --stop-display; rm -rf "$results"' EXIT

# One run of the probe on PROGRAM, its line without the CR that Wine's console adds.
probe() { "$wine" "$probe" "$1" | tr -d '\r'; }
# The warm-up runs may fail: under Wine the first program after the prefix boots is reported idle
# before it has shown its window, and the probe says so.
probe "$calc" >/dev/null 2>&1 || true
probe "$floor" >/dev/null 2>&1 || true
for ((i = 0; i < runs; i++)); do
  probe "$calc" >>"$results/calc"
  probe "$floor" >>"$results/floor"
done

# The median of one column of a results file.
median() { cut -d' ' -f"$2" "$1" | sort -n | awk -f "$root/bench/median.awk"; }

calc_ms=$(median "$results/calc" 1) floor_ms=$(median "$results/floor" 1)
calc_kib=$(median "$results/calc" 2) floor_kib=$(median "$results/floor" 2)
echo "median of $runs runs          first paint     peak working set"
printf '%-26s %10.1f ms %12.0f KiB\n' qorvandel-calc.exe "$calc_ms" "$calc_kib" startup-floor-win32.exe "$floor_ms" "$floor_kib"
awk -v t="$calc_ms" -v ft="$floor_ms" -v m="$calc_kib" -v fm="$floor_kib" 'BEGIN {
  printf "%-26s %10.2fx    %12.2fx\n", "ratio (goal 1.10x time)", t / ft, m / fm }'
printf '%-26s %10d bytes\n' "size of qorvandel-calc.exe" "$(stat -c %s "$calc")"
