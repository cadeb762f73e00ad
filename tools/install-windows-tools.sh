#!/usr/bin/env bash
# Installs what `make windows` needs on Debian: the MinGW-w64 cross
# compilers (64- and 32-bit, POSIX threads) and wine for both word sizes
# (wine32 needs the i386 architecture). Idempotent: what is there already is
# left as it is, and nothing is fetched when all of it is.
set -euo pipefail

packages=(g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix wine wine64 wine32:i386)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
    || missing+=("$package")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "windows tools: all there"
  exit 0
fi

sudo=
[ "$(id -u)" -eq 0 ] || sudo=sudo
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $sudo dpkg --add-architecture i386
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
  "${missing[@]}" >/dev/null
echo "windows tools: installed ${missing[*]}"
