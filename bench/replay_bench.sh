#!/usr/bin/env bash
# One million random, realistic keys through calc-replay beside calc-replay-floor
# (which reads and writes the same lines without computing), output to
# /dev/null, RUNS interleaved runs each; prints the medians and their ratio.
#
#   bench/replay_bench.sh [BUILD_DIR [RUNS [KEYS]]]     (default: build, 10, 1000000)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build}")
runs=${2:-10}
keys=${3:-1000000}

replay=$build/bin/calc-replay
floor=$build/bin/calc-replay-floor
for program in "$replay" "$floor" "$build/bin/gen-keys"; do
  [[ -x $program ]] || { echo "replay_bench.sh: $program is not built" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bin/gen-keys" "$keys" >"$work/keys.txt"

# Seconds one run of a program over the keys takes.
seconds() {
  local start end
  start=$(date +%s.%N)
  "$1" <"$work/keys.txt" >/dev/null
  end=$(date +%s.%N)
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.4f\n", e - s }'
}

"$replay" <"$work/keys.txt" >/dev/null  # warm-up: the input into the page cache
for ((i = 0; i < runs; i++)); do
  seconds "$replay" >>"$work/replay"
  seconds "$floor" >>"$work/floor"
done

median() { sort -n "$1" | awk -f "$root/bench/median.awk"; }
replay_s=$(median "$work/replay") floor_s=$(median "$work/floor")
echo "$keys keys, median of $runs runs"
printf '%-20s %8.3f s\n' calc-replay "$replay_s" calc-replay-floor "$floor_s"
awk -v r="$replay_s" -v f="$floor_s" 'BEGIN { printf "%-20s %8.2fx\n", "ratio (goal 3x)", r / f }'
