#!/usr/bin/env bash
# Every place a Linux build names its version names the one of the git history: the Debian package, its
# changelog's newest entry, the AppStream release and the manual page.
# Usage: check-version.sh SOURCE_DIR INSTALLED_PREFIX DEB_WORK_DIR
set -euo pipefail
source=$1 installed=$2 work=$3
version=$("$(dirname "${BASH_SOURCE[0]}")/expected-version.sh" "$source")
echo "version: $version"
packages=("$work"/*.deb)
# dpkg-parsechangelog reads a file, not a pipe.
zcat "$installed/share/doc/qorvandel-calc/changelog.gz" >"$work/changelog"
declare -A found=(
  [package]=$(dpkg-deb --field "${packages[0]}" Version)
  [changelog]=$(dpkg-parsechangelog -l "$work/changelog" -S Version)
  [AppStream release]=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$installed"/share/metainfo/*.metainfo.xml)
  [manual page]=$(zcat "$installed/share/man/man1/qorvandel-calc.1.gz" | sed -n 's/^\.TH .* "qorvandel-calc \([^"]*\)".*/\1/p')
)
status=0
for place in "${!found[@]}"; do
  [[ ${found[$place]} == "$version" ]] || { echo "the $place says '${found[$place]}', not $version (configure again?)"; status=1; }
done
exit $status
