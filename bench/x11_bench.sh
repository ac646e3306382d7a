# shellcheck shell=bash
# What the window benchmarks under X11 share; a run.sh sources it and calls x11_bench_start first.
#
#   x11_bench_start NAME "$0" BUILD_DIR ARGUMENTS...
#
# Runs the script again, with BUILD_DIR and the arguments, under a private Xvfb on a free display without a
# window manager (once), then sets probe, calc and floor to the programs NAME-probe, qorvandel-calc and NAME-floor of
# BUILD_DIR/bin (failing when one is not built), and results to a temporary folder. The programs run on
# the X11 platform with a runtime folder of their own; both folders go when the script ends.

x11_bench_start() {
  local name=$1 script=$2 build=$3
  shift 2
  if [[ -z ${X11_BENCH_DISPLAY:-} ]]; then
    # Xvfb picks a free display itself and writes its number. Where other servers come and go at the same
    # time it may name one it then fails to hold, so the number counts once a client gets through.
    local fifo server status tries=10
    while :; do
      fifo=$(mktemp -u)
      mkfifo "$fifo"
      Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
      server=$!
      DISPLAY=:$(head -n 1 <"$fifo")
      rm -f "$fifo"
      [[ $DISPLAY != : ]] && timeout 5 xdpyinfo -display "$DISPLAY" >/dev/null 2>&1 && break
      kill "$server" 2>/dev/null || true
      wait "$server" 2>/dev/null || true
      ((--tries > 0)) || { echo "$script: Xvfb did not start" >&2; exit 1; }
    done
    export DISPLAY
    status=0
    X11_BENCH_DISPLAY=1 "$script" "$@" || status=$?
    kill "$server"
    wait "$server" 2>/dev/null || true
    exit "$status"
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
