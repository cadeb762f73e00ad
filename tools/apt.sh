# Sourced by the project's install scripts: Debian's package manager run
# so that another process holding its lock (automatic updates, another
# install) makes a call wait for it, up to CHECKERS_LOCK_WAIT seconds (15
# minutes), saying once that it waits; any other failure says what the
# package manager said. NAME: the script's name, for its messages.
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
        echo "${NAME}: another process holds the package manager's lock; waiting up to ${wait_seconds} s for it"
        said_wait=1
      fi
      if (( SECONDS - start < wait_seconds )); then
        sleep "$poll_seconds"
        continue
      fi
    fi
    echo "${NAME}: '$*' failed; the package manager said:" >&2
    grep -E '^(E|W|dpkg):' <<<"$out" >&2 || tail -n 5 <<<"$out" >&2
    return 1
  done
}


# Which of the packages named are not installed yet, into `missing`.
find_missing() {
  missing=()
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
      || missing+=("$package")
  done
}

# Installs those of the packages named that are missing (as root, or
# through sudo), or says that all are there; a package that can't be had
# fails the script with its name and the package manager's reason.
install_missing() {
  find_missing "$@"
  if [ ${#missing[@]} -eq 0 ]; then
    echo "${NAME}: all there"
    return 0
  fi
  manage "${sudo[@]}" apt-get update -qq
  if ! manage "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
      --no-install-recommends "${missing[@]}"; then
    echo "${NAME}: could not install ${missing[*]}" >&2
    exit 1
  fi
  echo "${NAME}: installed ${missing[*]}"
}

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
