#!/usr/bin/env bash
# Set-up, then every test: the native suite, the same suite built with AddressSanitizer and
# UndefinedBehaviorSanitizer, and the Windows build's tests under Wine in a virtual X server of
# our own, the release zip's among them (the zip is left in build/windows). Exits non-zero if
# anything fails. At its end (also when a build fails) it prints how
# its time was spent: set-up, each build, each suite.
set -euo pipefail
cd "$(dirname "$0")/.."

phases=()
started=$(date +%s)
phase_start=$started
# Ends the phase that began at phase_start under the name given.
phase_done() {
  local now
  now=$(date +%s)
  phases+=("$(printf '%-22s %5d s' "$1" $((now - phase_start)))")
  phase_start=$now
}
print_times() {
  echo "== time spent" >&2
  local line
  for line in "${phases[@]}"; do echo "   $line" >&2; done
  printf '   %-22s %5d s\n' "total" $(($(date +%s) - started)) >&2
}
trap print_times EXIT

bash scripts/setup.sh all
phase_done "set-up"

status=0
run_tree() {
  local tree=$1 jobs=$2
  shift 2
  echo "== $tree: build" >&2
  bash scripts/build.sh "$tree" "$@"
  if [ "$tree" = windows ]; then
    echo "== windows: the release zip" >&2
    cmake --build build/windows --target package
    local zip
    zip=$(ls -t build/windows/Vantrel-*-win64.zip | head -n 1)
    echo "== $zip: $(stat -c %s "$zip") bytes, holding:" >&2
    unzip -l "$zip" >&2
  fi
  phase_done "$tree: build"
  echo "== $tree: test" >&2
  ctest --test-dir "build/$tree" --output-on-failure -j "$jobs" --timeout 900 || status=1
  phase_done "$tree: tests"
}

run_tree native "$(nproc)"
# Any sanitizer report fails the run: halt_on_error makes it a failing exit status.
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  run_tree sanitize "$(nproc)"

# Wine: a prefix of our own, one wineserver kept alive for the whole run, and an X server.
source scripts/wine_session.sh
start_wine_session "$PWD/build/wineprefix" 90 120
# The session set its own exit trap; the split of times is still printed after it.
trap 'stop_wine_session; print_times' EXIT
phase_done "Wine session"
# One at a time: the window tests look for each other's windows on one desktop. The native tool is
# handed to the Windows tree, whose vantrel-cli.exe must write what it writes.
run_tree windows 1 -DVANTREL_NATIVE_TOOL="$PWD/build/native/tools/vantrel/vantrel"

if [ "$status" -eq 0 ]; then echo "== all tests passed" >&2; else echo "== some tests FAILED" >&2; fi
exit "$status"
