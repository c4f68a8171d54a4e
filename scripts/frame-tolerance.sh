#!/usr/bin/env bash
# How many rows and columns of difference between the frame a game was made for and the frame it
# gets each region and probe of the table geometry tolerates before a deal is lost or misread,
# alone and, now that the table is searched for, the whole table.
#   1. Natively (vantrel_frame_tolerance, in build/native): seeded deals painted as the simulated
#      game paints them and read by trackers that see one region or probe at a time, or the whole
#      table, 1, 2, ... rows higher or lower and columns left or right, until a frame is read
#      wrong. A Markdown table.
#   2. Under Wine (vantrel_frame_tolerance_wine.exe, in build/windows): the stand-in game painting
#      for Wine's default frame at every caption height from 15 to 30, then for other frames (a
#      menu bar and rows of frame of its own among them), Vantrel's main form following a deal in
#      the same process from its attachment on. Two Markdown tables, with the table's offset
#      found. A prefix of its own (build/frame-wineprefix) and an X server of its own on a free
#      display from :170 to :199 (--displays FIRST,LAST for others), both ended on exit.
# Options: --deals N (native, default 10), --limit N (native, default 60), --seed N (both).
# About eight minutes; not part of the test command.
set -euo pipefail
cd "$(dirname "$0")/.."

deals=10
limit=60
seed=1
displays=170,199
while [ $# -gt 0 ]; do
  case "$1" in
    --deals) deals=${2:?--deals needs a value}; shift 2 ;;
    --limit) limit=${2:?--limit needs a value}; shift 2 ;;
    --seed) seed=${2:?--seed needs a value}; shift 2 ;;
    --displays) displays=${2:?--displays needs a value}; shift 2 ;;
    *) echo "usage: frame-tolerance.sh [--deals N] [--limit N] [--seed N] [--displays FIRST,LAST]" >&2
       exit 2 ;;
  esac
done

bash scripts/setup.sh
flags=()
if command -v ccache >/dev/null; then
  flags+=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
fi
cmake -S . -B build/native -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${flags[@]}" >/dev/null
cmake --build build/native -j "$(nproc)" --target vantrel_frame_tolerance
cmake -S . -B build/windows -G Ninja --no-warn-unused-cli -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake "${flags[@]}" >/dev/null
cmake --build build/windows -j "$(nproc)" --target vantrel_frame_tolerance_wine

echo "== natively: each region and probe, and the whole table, offset row by row and column by column"
build/native/tools/sim_replay/vantrel_frame_tolerance --seed "$seed" --deals "$deals" \
  --limit "$limit" 2>/dev/null

echo
echo "== under Wine: the caption height changed, the game painting for the default frame; then the"
echo "   game painting for other frames"
source scripts/wine_session.sh
start_wine_session "$PWD/build/frame-wineprefix" "${displays%,*}" "${displays#*,}"
wine build/windows/bench/windows/vantrel_frame_tolerance_wine.exe --seed "$seed"
