#!/usr/bin/env bash
# vantrel check under Wine prints the tool's memory as Windows counts it: after the first deal and
# at the end, each a figure above a few MiB (a process under Wine holds far more), where /proc,
# which the native tool reads, gives nothing on Windows. The reading of the line is checked on a
# line of zeros first, so that it cannot pass a figure it did not see.
#   cli_check_memory_test.sh VANTREL_CLI_EXE WINE
set -euo pipefail
cli=$1 wine=$2

# The two figures of "...; memory A KiB after the first deal, B KiB at the end", or nothing.
figures() {
  sed -n 's/.*; memory \([0-9]\+\) KiB after the first deal, \([0-9]\+\) KiB at the end$/\1 \2/p'
}
both_above() {  # both_above LIMIT A B
  [ $# -eq 3 ] && [ "$2" -gt "$1" ] && [ "$3" -gt "$1" ]
}

control=$(echo "1 deal, 16 frames, 0 mismatches; memory 0 KiB after the first deal, 0 KiB at the end" | figures)
if [ "$control" != "0 0" ] || both_above 4096 $control; then
  echo "the line's reading fails its control: '$control'"
  exit 1
fi

out=$("$wine" "$cli" check --seed 1 --deals 1 2>/dev/null | tr -d '\r')
read -r -a got <<<"$(echo "$out" | figures)"
if ! both_above 4096 "${got[@]}"; then
  echo "vantrel-cli.exe check printed no memory above 4 MiB:"
  echo "$out"
  exit 1
fi
echo "memory ${got[0]} KiB after the first deal, ${got[1]} KiB at the end"
