#!/usr/bin/env bash
# A static number_judge judges the example inside an empty root: nothing but
# the program and the three files. Falls back to an empty environment where
# chroot is not allowed. Usage: chroot_check.sh BIN_DIR EXAMPLES_DIR
set -euo pipefail
bin=$1 examples=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cp "$bin/number_judge" "$root/"
cp "$examples/number/input.txt" "$examples/number/answer.txt" "$root/"
cp "$examples/number/outputs/right.txt" "$root/output.txt"
cp "$examples/number/outputs/wrong.txt" "$root/wrong.txt"

linkage=$(ldd "$root/number_judge" 2>&1 || true)
case "$linkage" in
  *"not a dynamic executable"*) ;;
  *) echo "number_judge is not static: $linkage"; exit 1 ;;
esac

# Whether chroot works here: the program's usage message comes back if so.
usage=$(chroot "$root" /number_judge 2>&1 || true)
if [ "$usage" = "no file names supplied" ]; then
  run() { chroot "$root" /number_judge /input.txt "/$1" /answer.txt; }
  where="in an empty chroot"
else
  run() { (cd "$root" && env -i ./number_judge input.txt "$1" answer.txt); }
  where="under env -i (chroot not allowed here)"
fi

check() {
  local output=$1 want_out=$2 want_status=$3 got status=0
  got=$(run "$output") || status=$?
  if [ "$got" != "$want_out" ] || [ "$status" -ne "$want_status" ]; then
    echo "FAIL $output $where: got '$got' status $status, expected '$want_out' status $want_status"
    exit 1
  fi
}
check output.txt "OK" 0
check wrong.txt "ERROR[line:1] Wrong answer: expected 42, read 41." 1
echo "static number_judge judges $where: 2 passed, 0 failed"
