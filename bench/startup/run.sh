#!/usr/bin/env bash
# Start-up of the calculator beside startup-floor, under a private Xvfb: the time
# from starting each program to its window being mapped and first painted, the
# processor time it took, and its private and peak resident memory, the medians
# of RUNS interleaved runs each (after one unmeasured warm-up run of each, which
# fills the font and file caches). On a shared machine pin it to a few
# processors, e.g. `taskset -c 2,3 bench/startup/run.sh`.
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

columns=("map ms" "paint ms" "CPU ms" "private KiB" "peak KiB")
printf '%-26s' "median of $runs runs"
printf '%12s' "${columns[@]}"
printf '\n'
for program in calc floor; do
  printf '%-26s' "$program"
  for column in 1 2 3 4 5; do printf '%12s' "$(median "$results/$program" "$column")"; done
  printf '\n'
done
printf '%-26s' "ratio (goal 1.05x)"
for column in 1 2 3 4 5; do
  awk -v c="$(median "$results/calc" "$column")" -v f="$(median "$results/floor" "$column")" \
    'BEGIN { printf "%11.3fx", c / f }'
done
printf '\n'
