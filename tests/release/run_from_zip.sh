#!/usr/bin/env bash
# The release as a player runs it: the zip unpacked into a fresh folder whose name holds spaces
# and Chinese, a Wine prefix made for this run alone, and from that folder each program's
# --version, then the test program that drives Vantrel.exe and tools\vantrel-table.exe
# (unpacked_test.cpp). Runs on the X server in DISPLAY (the test command's).
#   run_from_zip.sh ZIP FOLDER PREFIX TEST_PROGRAM VERSION
set -euo pipefail
zip=$1 folder=$2 prefix=$3 test_program=$4 version=$5
root=$(cd "$(dirname "$0")/../.." && pwd)

if [ ! -f "$zip" ]; then
  echo "FAIL: no zip at $zip"
  exit 1
fi
source "$root/scripts/wine_session.sh"
# From here on every wine command, the ending one too, goes to this run's own prefix, never to
# the session's.
export WINEPREFIX="$prefix"
stop_wine_prefix
trap stop_wine_prefix EXIT
rm -rf "$folder" "$prefix"
mkdir -p "$folder"
unzip -q "$zip" -d "$folder"

echo "a fresh prefix in $prefix"
start_wine_prefix "$prefix"

status=0
expect_version() {
  local program=$1 name=$2 got
  got=$(wine "$folder/$program" --version 2>&1 | tr -d '\r') || true
  if [ "$got" = "$name $version" ]; then
    echo "$program --version: $got"
  else
    echo "FAIL: $program --version printed '$got', not '$name $version'"
    status=1
  fi
}
expect_version tools/vantrel-table.exe vantrel-table
expect_version tools/vantrel-cli.exe vantrel-cli

wine "$test_program" || status=1
exit "$status"
