#!/usr/bin/env bash
# A runner for the table of static programs in an empty root: runs PROGRAM
# with ARGS inside the run's folder made the root, with nothing but the
# program and the files the row laid out there (no shell, no /dev, no
# /proc). Falls back to an empty environment where chroot is not allowed.
# The paths the rows give are relative: the same files either way.
# Usage: in_chroot.sh PROGRAM ARGS...
set -uo pipefail
program=$1
shift
linkage=$(ldd "$program" 2>&1 || true)
case "$linkage" in
  *"not a dynamic executable"*) ;;
  *) echo "$program is not static: $linkage" >&2; exit 99 ;;
esac
cp "$program" ./.program
if chroot . /.program --version >/dev/null 2>&1; then
  exec chroot . /.program "$@"
fi
exec env -i ./.program "$@"
