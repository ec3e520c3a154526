#!/usr/bin/env bash
# Configures and builds the given architectures (x86_64, i686) into build/<arch>.
# BUILD_DIR_SUFFIX keeps separate trees side by side (build/<arch><suffix>);
# CMAKE_OPTIONS (space-separated -D options) go to a tree's first configure.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=${JOBS:-$(nproc)}
for arch in "$@"; do
  dir="$top/build/$arch${BUILD_DIR_SUFFIX:-}"
  # Both architectures run their tests under Wine (tools/wine-run.sh picks
  # the loader by the program's machine).
  emulator="$top/tools/wine-run.sh"
  extra=(-DCMAKE_CROSSCOMPILING_EMULATOR="$emulator" ${CMAKE_OPTIONS:-})
  # A developer's compiler cache, shared between work trees (USE_CCACHE=1).
  if [ -n "${USE_CCACHE:-}" ] && command -v ccache >/dev/null; then
    extra+=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  # A tree configured before with another emulator is configured again.
  if [ ! -f "$dir/build.ninja" ] ||
     ! grep -qE "^CMAKE_CROSSCOMPILING_EMULATOR:[A-Z]+=$emulator\$" "$dir/CMakeCache.txt"; then
    cmake -S "$top" -B "$dir" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$top/cmake/toolchain-$arch-w64-mingw32.cmake" \
      -DDEPS_PREFIX="$top/build/deps/$arch" "${extra[@]}"
  fi
  # BUILD_TARGETS (space-separated) builds only those targets.
  cmake --build "$dir" -j "$jobs" ${BUILD_TARGETS:+--target $BUILD_TARGETS}
done
