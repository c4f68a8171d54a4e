#!/usr/bin/env bash
# Configures and builds one of the trees under build/: native, sanitize (native with
# AddressSanitizer and UndefinedBehaviorSanitizer) or windows (mingw-w64). Arguments after the
# tree's name go to CMake's configure step (e.g. -DVANTREL_NATIVE_TOOL=... for the Windows tree).
#   build.sh native|sanitize|windows [CMAKE_ARGUMENT...]
set -euo pipefail
cd "$(dirname "$0")/.."

tree=${1:?usage: build.sh native|sanitize|windows [CMAKE_ARGUMENT...]}
shift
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
cmake -S . -B "build/$tree" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${flags[@]}" "$@" >/dev/null
cmake --build "build/$tree" -j "$jobs"
