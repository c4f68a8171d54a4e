#!/usr/bin/env bash
# Installs with apt-get whatever this Debian machine lacks for one group of Vantrel's work, and
# the extra packages named after it (the benchmarks and the fuzzers name theirs), then returns.
# Safe to run again: it installs only what is missing.
#   scripts/setup.sh [native|all] [PACKAGE...]
#     native   the native build, its tests and the demo (compiler, libraries, fonts)
#     all      that and the Windows build with its tests: the cross compiler, Wine, Xvfb (the
#              default, also when the first argument is a package name)
set -euo pipefail

group=all
case "${1:-}" in
  native|all) group=$1; shift ;;
esac

packages=(
  # native build
  cmake ninja-build g++ pkg-config ccache
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libpng-dev libfreetype-dev nlohmann-json3-dev libcli11-dev
  # fonts the picture generator draws with
  fonts-dejavu-core fonts-dejavu-extra fonts-wqy-microhei
)
if [ "$group" = all ]; then
  # Windows build and its tests under Wine in a virtual X server
  packages+=(mingw-w64 g++-mingw-w64-x86-64-posix wine wine64 xvfb xauth)
  # the release zip's tests unpack it
  packages+=(unzip)
fi
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}" >&2
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
