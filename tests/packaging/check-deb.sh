#!/usr/bin/env bash
# Builds the Debian package, unpacks it and compares its files with a `cmake --install` of the same build:
# the package must hold exactly the installed files, under /usr, depend on the libraries the program uses
# and on its font, recommend the Wayland platform, and carry its version in the changelog.
# Usage: check-deb.sh BUILD_DIR INSTALLED_PREFIX WORK_DIR
set -euo pipefail
build=$1 installed=$2 work=$3

rm -rf "$work"
cpack -G DEB -B "$work" --config "$build/CPackConfig.cmake"
packages=("$work"/*.deb)
[[ ${#packages[@]} == 1 && -f ${packages[0]} ]] || { echo "expected one package in $work"; exit 1; }
dpkg-deb -x "${packages[0]}" "$work/root"

files_under() { (cd "$1" && find . \( -type f -o -type l \) | sort); }
diff -u <(files_under "$installed") <(files_under "$work/root/usr") || { echo "package and install differ"; exit 1; }

# dpkg-shlibdeps fills in Depends from the program's shared libraries; the widgets library shows it ran.
depends=$(dpkg-deb --field "${packages[0]}" Depends)
echo "Depends: $depends"
[[ $depends == *libqt6widgets6* ]] || { echo "Depends was not read off the program's libraries"; exit 1; }
[[ $depends == *fonts-dejavu-core* ]] || { echo "Depends does not name the window's font"; exit 1; }
recommends=$(dpkg-deb --field "${packages[0]}" Recommends)
[[ $recommends == *qt6-wayland* ]] || { echo "Recommends does not name the Wayland platform: $recommends"; exit 1; }

# The changelog's newest entry is the packaged version.
version=$(dpkg-deb --field "${packages[0]}" Version)
zcat "$work/root/usr/share/doc/qorvandel-calc/changelog.gz" >"$work/changelog"
logged=$(dpkg-parsechangelog -l "$work/changelog" -S Version)
[[ $logged == "$version" ]] || { echo "the changelog's newest entry is $logged, the package $version"; exit 1; }
