#!/usr/bin/env bash
# Prints the version a build of SOURCE_DIR must carry, read off its git history as the README's "Install
# and package" says: the newest tag vX.Y.Z (1.0.0 without one), then the number of commits up to HEAD;
# without a history git can read, 1.0.0.0, as the build then takes.
# Usage: expected-version.sh SOURCE_DIR
set -euo pipefail
source=$1
commits=$(git -C "$source" rev-list --count HEAD 2>/dev/null) || {
  echo 1.0.0.0
  exit 0
}
tag=$(git -C "$source" describe --tags --abbrev=0 --match 'v[0-9]*.[0-9]*.[0-9]*' HEAD 2>/dev/null || true)
if [[ $tag =~ ^v([0-9]+\.[0-9]+\.[0-9]+)$ ]]; then
  release=${BASH_REMATCH[1]}
else
  release=1.0.0
fi
echo "$release.$commits"
