#!/usr/bin/env bash
# Installs the build tree into a fresh prefix, so that a file the install rules no longer make cannot linger there.
# Usage: install.sh BUILD_DIR PREFIX
set -euo pipefail
build=$1 prefix=$2

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix"
