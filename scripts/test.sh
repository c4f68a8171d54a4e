#!/usr/bin/env bash
# Set-up, then every test: the native suite, the same suite built with AddressSanitizer and
# UndefinedBehaviorSanitizer, and the Windows build's tests under Wine in a virtual X server of
# our own, the release zip's among them (the zip is left in build/windows). Exits non-zero if
# anything fails.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

status=0
run_tree() {
  local tree=$1 jobs=$2
  echo "== $tree: build" >&2
  bash scripts/build.sh "$tree"
  if [ "$tree" = windows ]; then
    echo "== windows: the release zip" >&2
    cmake --build build/windows --target package
    local zip
    zip=$(ls -t build/windows/Vantrel-*-win64.zip | head -n 1)
    echo "== $zip: $(stat -c %s "$zip") bytes, holding:" >&2
    unzip -l "$zip" >&2
  fi
  echo "== $tree: test" >&2
  ctest --test-dir "build/$tree" --output-on-failure -j "$jobs" --timeout 900 || status=1
}

run_tree native "$(nproc)"
# Any sanitizer report fails the run: halt_on_error makes it a failing exit status.
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  run_tree sanitize "$(nproc)"

# Wine: a prefix of our own, one wineserver kept alive for the whole run, and an X server.
source scripts/wine_session.sh
start_wine_session "$PWD/build/wineprefix" 90 120
# One at a time: the window tests look for each other's windows on one desktop.
run_tree windows 1

if [ "$status" -eq 0 ]; then echo "== all tests passed" >&2; else echo "== some tests FAILED" >&2; fi
exit "$status"
