#!/usr/bin/env bash
# Replays the same input through the native calc-replay and through a cross-built one under
# its emulator (calc-replay.exe under Wine, or the WebAssembly build under Node.js); both
# must write the same bytes to standard output and standard error and end with
# the same exit status. The inputs: the keys of every trace fixture, one million keys from
# gen-keys, 300,000 from gen-keys --far (long exponents, Exp and Log near their limits, the
# trigonometric keys up to 10^15), input that is not keys (an unknown key, a line far longer than any key,
# bytes outside ASCII, Ctrl+Z, which ends text-mode input on Windows, and NUL), blanks
# and tabs after the captions (cmd's `echo 7 |` sends "7 "), and the arguments --help,
# /? and one that is refused.
#   same_output.sh NATIVE_BIN EMULATOR CALC_REPLAY TRACE_FOLDER WORK_FOLDER [SIDE_NAME]
set -euo pipefail
native_bin=$1 emulator=$2 cross_replay=$3 traces=$4 work=$5 side=${6:-Windows}

for program in calc-replay gen-keys trace-keys; do
  if [[ ! -x $native_bin/$program ]]; then
    echo "no native $native_bin/$program to compare with: build the default preset first (scripts/test does)" >&2
    exit 1
  fi
done
rm -rf "$work"
mkdir -p "$work"
cd "$work"

"$native_bin/trace-keys" "$traces" >traces.keys
"$native_bin/gen-keys" 1000000 >million.keys
"$native_bin/gen-keys" --far 300000 >far.keys
printf '1\n+\n2\nsqr\n3\n' >unknown.keys
{
  printf '1\n+\n'
  head -c 1000000 /dev/zero | tr '\0' 7
  printf '\n2\n'
} >long-line.keys
printf '1\n\xdb\xb1\n' >persian-digit.keys
printf '2\n\xb1\n' >top-bit.keys
printf '3\n*\n\x1a\n4\n' >ctrl-z.keys
printf '5\r\n+\r\n6\r\n=\r\n\r\n7\n\0\n' >nul.keys
printf '7 \r\n+\t\n8 \t\n= \r\n \r\n9\n' >trailing-blanks.keys

# The output with the exit status after it, as one stream: a million keys make 150 MB of it,
# compared without being stored. Standard error goes to a file of the side's name.
replay() {
  local side=$1 input=$2
  shift 2
  local status=0
  "$@" <"$input" 2>"$side.err" || status=$?
  printf 'exit status %d\n' "$status"
}

# Compares the two sides on one input, with the arguments after it.
failed=0
compare() {
  local input=$1
  shift
  local what="$input${1:+ $*}"
  if ! difference=$(cmp <(replay linux "$input" "$native_bin/calc-replay" "$@") \
    <(replay other "$input" "$emulator" "$cross_replay" "$@") 2>&1); then
    failed=1
    echo "$what: the outputs differ at ${difference#* differ: } (carriage returns shown as ^M):" >&2
    line=$(sed -nE 's/.* line ([0-9]+).*/\1/p' <<<"$difference")
    if [[ -n $line ]]; then
      echo "Linux:   $(replay linux "$input" "$native_bin/calc-replay" "$@" | sed -n "${line}p;${line}q" | cat -v)" >&2
      echo "$side: $(replay other "$input" "$emulator" "$cross_replay" "$@" | sed -n "${line}p;${line}q" | cat -v)" >&2
    fi
  elif ! cmp -s linux.err other.err; then
    failed=1
    printf '%s: standard error differs\nLinux:\n%s\n%s:\n%s\n' "$what" "$(cat linux.err)" "$side" "$(cat other.err)" >&2
  else
    echo "$what: the same$(head -c 200 linux.err | sed -n '1s/^/, /p')"
  fi
}

for input in traces.keys million.keys far.keys unknown.keys long-line.keys persian-digit.keys top-bit.keys ctrl-z.keys nul.keys \
  trailing-blanks.keys; do
  compare "$input"
done
for argument in --help '/?' -h; do
  compare unknown.keys "$argument"
done
exit "$failed"
