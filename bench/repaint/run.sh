#!/usr/bin/env bash
# A click's repaint: the calculator beside repaint-floor, under a private Xvfb with no window manager. In
# each run repaint-probe starts both, side by side, and clicks the key "7" of each in turn, CLICKS times
# each, through XTest, timing each release until XDamage reports that window's display repainted. RUNS
# runs, after one unmeasured warm-up run (which fills the font and file caches).
#
#   bench/repaint/run.sh [BUILD_DIR [RUNS [CLICKS]]]     (default: build, 10, 30)
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath "${1:-$root/build}")
runs=${2:-10}
clicks=${3:-30}

# shellcheck source-path=SCRIPTDIR source=../x11_bench.sh
source "$root/bench/x11_bench.sh"
x11_bench_start repaint "$0" "$build" "$runs" "$clicks"

"$probe" --clicks "$clicks" "$calc" "$floor" >/dev/null
for ((i = 0; i < runs; i++)); do
  "$probe" --clicks "$clicks" "$calc" "$floor" >>"$results/clicks"
done

# The median of one column of the results.
median() { cut -d' ' -f"$1" "$results/clicks" | sort -n | awk -f "$root/bench/median.awk"; }

calc_ms=$(median 1) floor_ms=$(median 2)
echo "median of $((runs * clicks)) clicks       release to display repaint"
printf '%-24s %10.3f ms\n' qorvandel-calc "$calc_ms" repaint-floor "$floor_ms"
awk -v t="$calc_ms" -v ft="$floor_ms" 'BEGIN { printf "%-24s %10.2fx\n", "ratio (goal 1.05x)", t / ft }'
