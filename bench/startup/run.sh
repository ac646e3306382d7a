#!/usr/bin/env bash
# Start-up of the calculator beside startup-floor, under a private Xvfb: the time
# from starting each program to its window being mapped, and its peak resident
# memory, over RUNS interleaved runs each (after one unmeasured warm-up run of
# each, which fills the font and file caches).
#
#   bench/startup/run.sh [BUILD_DIR [RUNS]]     (default: build, 20)
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath "${1:-$root/build}")
runs=${2:-20}

# shellcheck source-path=SCRIPTDIR source=../x11_bench.sh
source "$root/bench/x11_bench.sh"
x11_bench_start startup "$0" "$build" "$runs"

"$probe" "$calc" >/dev/null
"$probe" "$floor" >/dev/null
for ((i = 0; i < runs; i++)); do
  "$probe" "$calc" >>"$results/calc"
  "$probe" "$floor" >>"$results/floor"
done

# The median of one column of a results file.
median() { cut -d' ' -f"$2" "$1" | sort -n | awk -f "$root/bench/median.awk"; }

calc_ms=$(median "$results/calc" 1) floor_ms=$(median "$results/floor" 1)
calc_kib=$(median "$results/calc" 2) floor_kib=$(median "$results/floor" 2)
echo "median of $runs runs        time to map     peak resident"
printf '%-24s %10.1f ms %12.0f KiB\n' qorvandel-calc "$calc_ms" "$calc_kib" startup-floor "$floor_ms" "$floor_kib"
awk -v t="$calc_ms" -v ft="$floor_ms" -v m="$calc_kib" -v fm="$floor_kib" 'BEGIN {
  printf "%-24s %10.2fx    %12.2fx\n", "ratio (goal 1.15x, 1.2x)", t / ft, m / fm }'
