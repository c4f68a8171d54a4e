#!/usr/bin/env bash
# Configures and builds one of the trees under build/: native, sanitize (native with
# AddressSanitizer and UndefinedBehaviorSanitizer) or windows (mingw-w64).
set -euo pipefail
cd "$(dirname "$0")/.."

tree=${1:?usage: build.sh native|sanitize|windows}
jobs=$(nproc)
case "$tree" in
  native)   flags=() ;;
  sanitize) flags=(-DVANTREL_SANITIZE=ON) ;;
  windows)  flags=(-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake) ;;
  *) echo "build.sh: unknown tree '$tree'" >&2; exit 2 ;;
esac
cmake -S . -B "build/$tree" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${flags[@]}" >/dev/null
cmake --build "build/$tree" -j "$jobs"
