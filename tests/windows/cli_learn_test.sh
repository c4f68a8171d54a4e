#!/usr/bin/env bash
# vantrel-cli.exe learn under Wine against the native tool: both learn from the same pictures of
# seeded deals, kept in a folder with a Chinese name and named to the tools by relative paths
# through it, first collecting the corners (labels.txt), then with those labels (which the
# built-in strip gives, the pictures being of our own card art) making the strip
# (vantrel-cards.bmp). Both files must be equal byte for byte. The native tool is the one the
# native tree builds, handed to the Windows tree (VANTREL_NATIVE_TOOL); without it the test fails.
#   cli_learn_test.sh NATIVE_TOOL VANTREL_CLI_EXE WINE WORK_FOLDER
set -euo pipefail
native=$1 cli=$2 wine=$3 work=$4

if [ ! -x "$native" ]; then
  echo "FAIL: the native tool $native is not there: build the native tree first (scripts/build.sh native)"
  exit 1
fi

rm -rf "$work"
mkdir -p "$work"
cd "$work"
folder="牌桌图片"
mkdir -p "$folder"
"$native" sim --seed 5 --deals 1 --out "$folder/frames" >/dev/null
pictures=()
for n in $(seq -f "%04g" 1 16); do pictures+=("$folder/frames/frame-$n.png"); done

run_both() {  # run_both ARGS...: the same learn in both tools, outputs in native/ and windows/
  "$native" learn --out "$folder/native" "$@" "${pictures[@]}" >native.log 2>&1 ||
    { cat native.log; echo "native learn failed"; exit 1; }
  "$wine" "$cli" learn --out "$folder/windows" "$@" "${pictures[@]}" >windows.log 2>&1 ||
    { cat windows.log; echo "vantrel-cli.exe learn failed"; exit 1; }
}

run_both
cmp "$folder/native/labels.txt" "$folder/windows/labels.txt"
lines=$(wc -l <"$folder/windows/labels.txt")
if [ "$lines" -lt 17 ]; then
  echo "labels.txt holds only $lines corners: the pictures show a dealt hand of 17"
  exit 1
fi

run_both --labels "$folder/native/labels.txt"
cmp "$folder/native/vantrel-cards.bmp" "$folder/windows/vantrel-cards.bmp"
[ "$(stat -c %s "$folder/windows/vantrel-cards.bmp")" -gt 1000 ]
echo "labels.txt ($lines corners) and vantrel-cards.bmp are equal"
