#!/usr/bin/env bash
# The Windows program at rest and its repaint delay, under Wine: set-up, a build of the Windows
# programs and benchmarks in build/bench-windows, a Wine prefix of its own (build/bench-wineprefix)
# with one wineserver kept alive, and an X server of its own on a free display from :130 to :160.
# Then:
#   vantrel_rest_bench.exe            Vantrel.exe attached to the stand-in game with nothing
#                                     moving: its CPU over --seconds (30), beside the wineserver's
#                                     and the X server's, and its peak memory, with the goals
#   vantrel_repaint_delay_bench.exe   game and program in one process: the delay from each
#                                     repaint of a played deal to the tracker step that reads it
# Everything it started is ended on exit. Options: --seconds N (each measuring window), --seed N.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=30
seed=1
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds=${2:?--seconds needs a value}; shift 2 ;;
    --seed) seed=${2:?--seed needs a value}; shift 2 ;;
    *) echo "usage: bench-windows.sh [--seconds N] [--seed N]" >&2; exit 2 ;;
  esac
done

bash scripts/setup.sh

tree=build/bench-windows
cmake -S . -B "$tree" -G Ninja --no-warn-unused-cli -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake >/dev/null
cmake --build "$tree" -j 2 --target Vantrel vantrel-table vantrel_wine_floor vantrel_rest_bench \
  vantrel_repaint_delay_bench

source scripts/wine_session.sh
start_wine_session "$PWD/build/bench-wineprefix" 130 160
xvfb_pid=$wine_xvfb_pid
# This prefix's wineserver works in a folder named after the prefix's device and inode.
server_dir=$(printf 'server-%x-%x' "$(stat -c %d "$WINEPREFIX")" "$(stat -c %i "$WINEPREFIX")")
wineserver_pid=0
for p in $(pgrep -x wineserver64 || true) $(pgrep -x wineserver || true); do
  case "$(readlink "/proc/$p/cwd" 2>/dev/null)" in */"$server_dir") wineserver_pid=$p ;; esac
done
if [ "$wineserver_pid" -eq 0 ]; then
  echo "bench-windows.sh: this prefix's wineserver not found; its figures are left out" >&2
fi
# The prefix's own programs (services, the desktop) settle after the first boot.
sleep 10

echo "== $(nproc) cores, shared with whatever else runs:" \
  "load average $(cut -d' ' -f1-3 /proc/loadavg)"
# Each benchmark runs whatever became of the one before, and a benchmark that could not measure
# its figures is named here with its exit status: under `set -e` a failing one used to end the
# script at once, after the load line, with nothing said.
failed=()
run_bench() {
  local what=$1 status=0
  shift
  wine "$@" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "bench-windows.sh: $what not measured: $(basename "$1") ended with exit status" \
      "$status (its own message, if any, is above)" >&2
    failed+=("$what")
  fi
}
run_bench "the CPU and memory at rest" "$tree/bench/windows/vantrel_rest_bench.exe" \
  --seconds "$seconds" --seed "$seed" --wineserver-pid "$wineserver_pid" \
  --xserver-pid "$xvfb_pid"
echo
run_bench "the repaint delay" "$tree/bench/windows/vantrel_repaint_delay_bench.exe" \
  --seed "$seed"
if [ "$wineserver_pid" -eq 0 ]; then failed+=("the wineserver's CPU"); fi
if [ "${#failed[@]}" -gt 0 ]; then
  echo "bench-windows.sh: not measured: $(IFS=';'; echo "${failed[*]}")" >&2
  exit 1
fi
