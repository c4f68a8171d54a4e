#!/usr/bin/env bash
# Installs with apt-get whatever this Debian machine lacks for building and testing Vantrel, and
# the extra packages named as arguments (the benchmarks and the fuzzers name theirs), then
# returns. Safe to run again: it installs only what is missing.
set -euo pipefail

packages=(
  # native build
  cmake ninja-build g++ pkg-config ccache
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libpng-dev libfreetype-dev nlohmann-json3-dev libcli11-dev
  # fonts the picture generator draws with
  fonts-dejavu-core fonts-dejavu-extra fonts-wqy-microhei
  # Windows build and its tests under Wine in a virtual X server
  mingw-w64 g++-mingw-w64-x86-64-posix wine wine64 xvfb xauth
  # the release zip's tests unpack it
  unzip
  "$@"
)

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
