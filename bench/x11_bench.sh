# shellcheck shell=bash
# What the window benchmarks under X11 share; a run.sh sources it and calls x11_bench_start first.
#
#   x11_bench_start NAME "$0" BUILD_DIR ARGUMENTS...
#
# Runs the script again, with BUILD_DIR and the arguments, under a private Xvfb without a window manager
# (once), then sets probe, calc and floor to the programs NAME-probe, qorvandel-calc and NAME-floor of
# BUILD_DIR/bin (failing when one is not built), and results to a temporary folder. The programs run on
# the X11 platform with a runtime folder of their own; both folders go when the script ends.

x11_bench_start() {
  local name=$1 script=$2 build=$3
  shift 2
  if [[ -z ${X11_BENCH_DISPLAY:-} ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" env X11_BENCH_DISPLAY=1 "$script" "$@"
  fi
  probe=$build/bin/$name-probe
  calc=$build/bin/qorvandel-calc
  floor=$build/bin/$name-floor
  local program
  for program in "$probe" "$calc" "$floor"; do
    [[ -x $program ]] || { echo "$script: $program is not built" >&2; exit 1; }
  done

  export QT_QPA_PLATFORM=xcb
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  results=$(mktemp -d)
  trap 'rm -rf "$XDG_RUNTIME_DIR" "$results"' EXIT
}
