#!/usr/bin/env bash
# A static number_judge judges the example inside an empty root: nothing but
# the program and the files it is given (no shell, no /dev, no /proc).
# Falls back to an empty environment where chroot is not allowed.
# Usage: chroot_check.sh BIN_DIR NUMBER_EXAMPLES_DIR [INTERFACE]
set -euo pipefail
bin=$1 examples=$2 interface=${3:-native}
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cp "$bin/number_judge" "$root/"
cp "$examples/input.txt" "$examples/answer.txt" "$root/"
cp "$examples/outputs/right.txt" "$root/output.txt"
cp "$examples/outputs/wrong.txt" "$root/wrong.txt"
mkdir "$root/feedback"

linkage=$(ldd "$root/number_judge" 2>&1 || true)
case "$linkage" in
  *"not a dynamic executable"*) ;;
  *) echo "number_judge is not static: $linkage"; exit 1 ;;
esac

# Whether chroot works here: the program's usage message comes back if so.
probe=$(chroot "$root" /number_judge 2>&1 || true)
case "$probe" in
  "no file names supplied"|usage:*)
    in_root() { chroot "$root" "$@"; }
    at=/ where="in an empty chroot" ;;
  *)
    in_root() { (cd "$root" && env -i "$@"); }
    at=./ where="under env -i (chroot not allowed here)" ;;
esac

# One run in the interface's own call: the verdict's text as the
# interface writes it, and the exit status.
run() {
  local output=$1 status=0 text
  case "$interface" in
    native) text=$(in_root "${at}number_judge" "${at}input.txt" "${at}$output" "${at}answer.txt") || status=$? ;;
    kattis) rm -f "$root/feedback/judgemessage.txt"
            in_root "${at}number_judge" "${at}input.txt" "${at}answer.txt" "${at}feedback" \
              < "$root/$output" || status=$?
            text=$(cat "$root/feedback/judgemessage.txt" 2>/dev/null || true) ;;
    cms) text=$(in_root "${at}number_judge" "${at}input.txt" "${at}answer.txt" "${at}$output" 2>&1) || status=$? ;;
    testlib|ejudge) text=$(in_root "${at}number_judge" "${at}input.txt" "${at}$output" "${at}answer.txt" 2>&1) || status=$? ;;
  esac
  echo "$status $text"
}

wrong="ERROR[line:1] Wrong answer: expected 42, read 41."
case "$interface" in
  native) want_right="0 OK" want_wrong="1 $wrong" ;;
  kattis) want_right="42 " want_wrong="43 $wrong" ;;
  cms) want_right="0 1.0
translate:success" want_wrong="0 0.0
$wrong" ;;
  testlib) want_right="0 OK" want_wrong="1 $wrong" ;;
  ejudge) want_right="0 OK" want_wrong="5 $wrong" ;;
  *) echo "unknown interface: $interface"; exit 1 ;;
esac

check() {
  local got
  got=$(run "$1")
  if [ "$got" != "$2" ]; then
    echo "FAIL $1 $where ($interface): got '$got', expected '$2'"
    exit 1
  fi
}
check output.txt "$want_right"
check wrong.txt "$want_wrong"
echo "static number_judge ($interface) judges $where: 2 passed, 0 failed"
