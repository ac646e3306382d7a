#!/usr/bin/env bash
# Fails unless every file of the list exists under the root; the program must also be executable.
# Usage: check-files.sh ROOT LIST
set -euo pipefail
root=$1 list=$2

missing=0
while read -r path; do
  [[ -z $path || $path == '#'* ]] && continue
  if [[ ! -f $root/$path ]]; then
    echo "missing: $root/$path"
    missing=1
  elif [[ $path == bin/* && ! -x $root/$path ]]; then
    echo "not executable: $root/$path"
    missing=1
  fi
done <"$list"
exit "$missing"
