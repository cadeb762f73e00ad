#!/usr/bin/env bash
# Installs what `make windows` needs on Debian: the MinGW-w64 cross
# compilers (64- and 32-bit, POSIX threads) and wine for both word sizes
# (wine32 needs the i386 architecture). Idempotent: what is there already is
# left as it is, and nothing is fetched when all of it is.
#
# Another process may hold the package manager's lock (automatic updates,
# another install): each call then waits for it, up to CHECKERS_LOCK_WAIT
# seconds (15 minutes), saying once that it waits. Any other failure says
# which packages could not be had and the package manager's own reason.
set -euo pipefail

packages=(g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix wine wine64 wine32:i386)
wait_seconds=${CHECKERS_LOCK_WAIT:-900}
poll_seconds=${CHECKERS_LOCK_POLL:-5}
said_wait=

# The package manager, run until it is not refused for a lock held elsewhere.
manage() {
  local start=$SECONDS out
  while :; do
    if out=$("$@" 2>&1); then
      return 0
    fi
    if grep -qiE 'could not get lock|unable to acquire the dpkg frontend lock|unable to lock' <<<"$out"; then
      if [ -z "$said_wait" ]; then
        echo "windows tools: another process holds the package manager's lock; waiting up to ${wait_seconds} s for it"
        said_wait=1
      fi
      if (( SECONDS - start < wait_seconds )); then
        sleep "$poll_seconds"
        continue
      fi
    fi
    echo "windows tools: '$*' failed; the package manager said:" >&2
    grep -E '^(E|W|dpkg):' <<<"$out" >&2 || tail -n 5 <<<"$out" >&2
    return 1
  done
}

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
    || missing+=("$package")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "windows tools: all there"
  exit 0
fi

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  manage "${sudo[@]}" dpkg --add-architecture i386
fi
manage "${sudo[@]}" apt-get update -qq
if ! manage "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
    --no-install-recommends "${missing[@]}"; then
  echo "windows tools: could not install ${missing[*]}" >&2
  exit 1
fi
echo "windows tools: installed ${missing[*]}"
