# shellcheck shell=bash
# Shell helpers shared by the project's scripts; source it, don't run it.
# Sourcing it moves to the repository root, so every path below is relative to it.

cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit

# Messages go to standard error so that a script's own output stays clean.
note() { printf '%s: %s\n' "${0##*/}" "$*" >&2; }
die() {
  note "$*"
  exit 1
}

# One job per core: CI may have only two, a developer's machine many more.
job_count() { nproc 2>/dev/null || echo 2; }

# Configures and builds one preset of CMakePresets.json into its own build folder.
build_preset() {
  cmake --preset "$1"
  cmake --build --preset "$1" --parallel "$(job_count)"
}

# Runs the tests of one preset; a suite that finds no test at all fails too.
test_preset() {
  local preset=$1
  shift
  ctest --preset "$preset" --parallel "$(job_count)" --no-tests=error "$@"
}
