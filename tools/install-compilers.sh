#!/usr/bin/env bash
# Installs, on Debian, the other C++ compilers a judging system may have,
# for make compilers: g++ 11 and clang++ 13, 15, 16 and 19 beside the
# machine's own g++ 12 and clang++ 14. Idempotent, and waits for a package
# manager's lock held elsewhere (tools/apt.sh).
set -euo pipefail
NAME="compilers"
source "$(dirname "$0")/apt.sh"
install_missing g++-11 clang-13 clang-15 clang-16 clang-19
