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

if [[ -z ${REPAINT_BENCH_DISPLAY:-} ]]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" env REPAINT_BENCH_DISPLAY=1 "$0" "$build" "$runs" "$clicks"
fi

probe=$build/bin/repaint-probe
calc=$build/bin/qorvandel-calc
floor=$build/bin/repaint-floor
for program in "$probe" "$calc" "$floor"; do
  [[ -x $program ]] || { echo "run.sh: $program is not built" >&2; exit 1; }
done

export QT_QPA_PLATFORM=xcb
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
results=$(mktemp -d)
trap 'rm -rf "$XDG_RUNTIME_DIR" "$results"' EXIT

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
