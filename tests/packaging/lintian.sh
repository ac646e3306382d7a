#!/usr/bin/env bash
# Runs lintian, Debian's package checker, on the package that packaging.deb built: no error and no warning.
# Usage: lintian.sh PACKAGE_DIR. Exit status 77 (skipped) when lintian is missing.
set -euo pipefail
command -v lintian >/dev/null || { echo "lintian is missing: skipped"; exit 77; }

packages=("$1"/*.deb)
[[ ${#packages[@]} == 1 && -f ${packages[0]} ]] || { echo "expected one package in $1"; exit 1; }
# The informational tags are shown too, but only errors and warnings fail.
lintian --info --display-info --fail-on error,warning "${packages[0]}"
