#!/usr/bin/env bash
# Installs what `make windows` needs on Debian: the MinGW-w64 cross
# compilers (64- and 32-bit, POSIX threads) and wine for both word sizes
# (wine32 needs the i386 architecture). Idempotent: what is there already is
# left as it is, and nothing is fetched when all of it is.
# Another process may hold the package manager's lock: each call waits for
# it (tools/apt.sh). Any other failure says which packages could not be
# had and the package manager's own reason.
set -euo pipefail

packages=(g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix wine wine64 wine32:i386)
NAME="windows tools"
source "$(dirname "$0")/apt.sh"

find_missing "${packages[@]}"
if [ ${#missing[@]} -eq 0 ]; then
  echo "windows tools: all there"
  exit 0
fi

# wine32 needs the i386 architecture, added once.
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  manage "${sudo[@]}" dpkg --add-architecture i386
fi
install_missing "${missing[@]}"
