#!/usr/bin/env bash
# Set-up, then every test: the native suite, the same suite built with AddressSanitizer and
# UndefinedBehaviorSanitizer, and the Windows build's tests under Wine in a virtual X server of
# our own, the release zip's among them (the zip is left in build/windows). Exits non-zero if
# anything fails.
#
# The native tool is built first (the Windows tree is handed it), then the Windows tree. The Wine
# tests spend their time waiting on windows, one at a time, so they run beside the rest: the rest
# of the native tree and its tests, then the sanitizer tree's build and tests, which take the
# processors at a lower priority. The Wine tests' output is kept in build/windows/wine-tests.log and printed when
# they end. At its end (also when a build fails) the run prints how its time was spent: each
# step's start and end, counted from the start of the run.
set -euo pipefail
cd "$(dirname "$0")/.."

started=$(date +%s)
mkdir -p build
times=build/test-times.txt
: >"$times"
wine_log=build/windows/wine-tests.log
wine_tests=""

# step NAME COMMAND...: runs COMMAND (a program, not a shell function) as one step of the split.
step() {
  local name=$1 from rc=0
  shift
  from=$(date +%s)
  "$@" || rc=$?
  echo "$((from - started)) $(($(date +%s) - started)) $name" >>"$times"
  return "$rc"
}

print_times() {
  echo "== time spent, in seconds from the start of the run" >&2
  printf '   %-26s %6s %6s %6s\n' step from to took >&2
  local from to name
  sort -n "$times" | while read -r from to name; do
    printf '   %-26s %6d %6d %6d\n' "$name" "$from" "$to" $((to - from)) >&2
  done
  printf '   %-26s %6s %6s %6d\n' total "" "" $(($(date +%s) - started)) >&2
}

# The Wine tests' end, also when a build of the other branch failed: their output, then the times.
finish() {
  if [ -n "$wine_tests" ]; then
    wait "$wine_tests" || wine_status=1
    echo "== windows: tests (run beside the steps above; also in $wine_log)" >&2
    cat "$wine_log" >&2
  fi
  print_times
}
wine_status=0
trap finish EXIT

step "set-up" bash scripts/setup.sh all

# The Windows tree's learn test compares vantrel-cli.exe with the native tool.
step "native: the tool" bash scripts/build.sh native --target vantrel
step "windows: build" bash scripts/build.sh windows \
  -DVANTREL_NATIVE_TOOL="$PWD/build/native/tools/vantrel/vantrel"
step "windows: the release zip" cmake --build build/windows --target package
zip=$(ls -t build/windows/Vantrel-*-win64.zip | head -n 1)
echo "== $zip: $(stat -c %s "$zip") bytes, holding:" >&2
unzip -l "$zip" >&2
echo "== beside it, ${zip%.zip}-sha256.txt:" >&2
cat "${zip%.zip}-sha256.txt" >&2

# Wine: a prefix of our own, one wineserver kept alive for its whole run, and an X server on the
# first free display from :90 to :120 (VANTREL_DISPLAYS="FIRST LAST" gives another range); one test
# at a time, since the window tests look for each other's windows on one desktop.
read -r first_display last_display <<<"${VANTREL_DISPLAYS:-90 120}"
echo "== windows: tests, beside the native and sanitizer trees' steps (output in $wine_log)" >&2
(
  source scripts/wine_session.sh
  from=$(date +%s)
  start_wine_session "$PWD/build/wineprefix" "$first_display" "$last_display"
  echo "$((from - started)) $(($(date +%s) - started)) Wine session" >>"$times"
  step "windows: tests" ctest --test-dir build/windows --output-on-failure -j 1 --timeout 900
) >"$wine_log" 2>&1 &
wine_tests=$!

status=0
echo "== native: build" >&2
step "native: build" nice bash scripts/build.sh native
echo "== native: tests" >&2
step "native: tests" nice ctest --test-dir build/native --output-on-failure -j "$(nproc)" \
  --timeout 900 || status=1
echo "== sanitize: build" >&2
step "sanitize: build" nice bash scripts/build.sh sanitize
echo "== sanitize: tests" >&2
# Any sanitizer report fails the run: halt_on_error makes it a failing exit status.
step "sanitize: tests" env ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  nice ctest --test-dir build/sanitize --output-on-failure -j "$(nproc)" --timeout 900 || status=1

trap - EXIT
finish
if [ "$wine_status" -ne 0 ]; then status=1; fi
if [ "$status" -eq 0 ]; then echo "== all tests passed" >&2; else echo "== some tests FAILED" >&2; fi
exit "$status"
