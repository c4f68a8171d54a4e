#!/usr/bin/env bash
# Configures and builds one of the trees under build/: native, sanitize (native with
# AddressSanitizer and UndefinedBehaviorSanitizer) or windows (mingw-w64): the whole tree, or only
# the targets named with --target (and what they link). Other arguments after the tree's name go
# to CMake's configure step (e.g. -DVANTREL_NATIVE_TOOL=... for the Windows tree).
#   build.sh native|sanitize|windows [--target TARGET]... [CMAKE_ARGUMENT...]
set -euo pipefail
cd "$(dirname "$0")/.."

tree=${1:?usage: build.sh native|sanitize|windows [--target TARGET]... [CMAKE_ARGUMENT...]}
shift
targets=() configure=()
while [ $# -gt 0 ]; do
  case "$1" in
    --target) targets+=(--target "${2:?build.sh: --target needs a name}"); shift 2 ;;
    *) configure+=("$1"); shift ;;
  esac
done
jobs=$(nproc)
case "$tree" in
  native)   flags=() ;;
  sanitize) flags=(-DVANTREL_SANITIZE=ON) ;;
  windows)  flags=(-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake) ;;
  *) echo "build.sh: unknown tree '$tree'" >&2; exit 2 ;;
esac
# A compiler cache when the machine has one (setup.sh installs it): a rebuild, or a build of a
# second clone, compiles only what changed. Paths below the tree are cached relative to it.
if command -v ccache >/dev/null; then
  flags+=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
fi
cmake -S . -B "build/$tree" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${flags[@]}" "${configure[@]}" \
  >/dev/null
cmake --build "build/$tree" -j "$jobs" "${targets[@]}"
