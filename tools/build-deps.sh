#!/usr/bin/env bash
# Cross-builds libjpeg-turbo, libpng and libtiff from Debian's source packages
# into build/deps/<arch>, once per architecture. zlib comes from libz-mingw-w64-dev.
# Google Benchmark, which only the x86_64 test build runs, goes separately
# into build/benchmark/x86_64.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
deps="$top/build/deps"
src="$deps/src"
jobs=${JOBS:-$(nproc)}

# apt-get source needs deb-src entries: derive them from the machine's own list.
ensure_deb_src() {
  local list=/etc/apt/sources.list.d/debian.sources
  local out=/etc/apt/sources.list.d/project-deb-src.sources
  if [ -f "$out" ]; then return; fi
  if [ -f "$list" ]; then
    sed -e 's/^Types:.*/Types: deb-src/' "$list" > "$out"
  elif [ -f /etc/apt/sources.list ]; then
    grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' > /etc/apt/sources.list.d/project-deb-src.list
  fi
  apt-get update -q
}

# Fetches one source package into <folder>/<name> (the folder defaults to
# $src), trying each listed version until one downloads whole (point releases
# drop older versions).
fetch_source() {
  local name=$1 dir="${2:-$src}/$1"
  if [ -f "$dir/.fetched" ]; then return; fi
  rm -rf "$dir" && mkdir -p "$dir"
  local versions
  versions=$(apt-cache showsrc "$name" 2>/dev/null | awk '/^Version:/ {print $2}' || true)
  if [ -z "$versions" ]; then
    ensure_deb_src
    versions=$(apt-cache showsrc "$name" 2>/dev/null | awk '/^Version:/ {print $2}' || true)
  fi
  for v in $versions; do
    if (cd "$dir" && apt-get source -q --download-only "$name=$v" >/dev/null 2>&1); then
      (cd "$dir" && dpkg-source -x --no-check ./*.dsc tree >/dev/null)
      touch "$dir/.fetched"
      return
    fi
    rm -f "$dir"/*
  done
  echo "build-deps: could not fetch the source of $name" >&2
  exit 1
}

build_arch() {
  local arch=$1
  local prefix="$deps/$arch"
  local tc="$top/cmake/toolchain-$arch-w64-mingw32.cmake"
  if [ -f "$prefix/.built" ]; then return; fi
  local common=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$tc" -DCMAKE_BUILD_TYPE=Release
                -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix"
                -DCMAKE_FIND_ROOT_PATH="$prefix;/usr/$arch-w64-mingw32"
                -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF
                -DZLIB_USE_STATIC_LIBS=ON -DZLIB_LIBRARY=/usr/$arch-w64-mingw32/lib/libz.a
                -DZLIB_INCLUDE_DIR=/usr/$arch-w64-mingw32/include)
  local b="$deps/work-$arch"
  rm -rf "$b" && mkdir -p "$b"

  cmake -S "$src/libjpeg-turbo/tree" -B "$b/jpeg" "${common[@]}" \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF >/dev/null
  cmake --build "$b/jpeg" -j "$jobs" >/dev/null
  cmake --install "$b/jpeg" >/dev/null

  cmake -S "$src/libpng1.6/tree" -B "$b/png" "${common[@]}" \
    -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_TOOLS=OFF >/dev/null
  cmake --build "$b/png" -j "$jobs" >/dev/null
  cmake --install "$b/png" >/dev/null

  cmake -S "$src/tiff/tree" -B "$b/tiff" "${common[@]}" \
    -Dzlib=ON -Djpeg=ON -Dold-jpeg=OFF -Djbig=OFF -Dlzma=OFF -Dzstd=OFF -Dwebp=OFF -Dlerc=OFF \
    -Dlibdeflate=OFF -Dpixarlog=OFF -Dcxx=OFF -Dtiff-tools=OFF -Dtiff-tests=OFF \
    -Dtiff-contrib=OFF -Dtiff-docs=OFF \
    -DJPEG_INCLUDE_DIR="$prefix/include" -DJPEG_LIBRARY="$prefix/lib/libjpeg.a" >/dev/null
  cmake --build "$b/tiff" -j "$jobs" >/dev/null
  cmake --install "$b/tiff" >/dev/null

  rm -rf "$b"
  touch "$prefix/.built"
}

# Google Benchmark for the x86_64 test build, from Debian's benchmark package.
build_benchmark() {
  local prefix="$top/build/benchmark/x86_64"
  if [ -f "$prefix/.built" ]; then return; fi
  local bsrc="$top/build/benchmark/src"
  mkdir -p "$bsrc"
  fetch_source benchmark "$bsrc"
  local b="$top/build/benchmark/work"
  rm -rf "$b"
  cmake -S "$bsrc/benchmark/tree" -B "$b" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$top/cmake/toolchain-x86_64-w64-mingw32.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DGIT_VERSION="$(cd "$bsrc/benchmark/tree" && dpkg-parsechangelog -S Version | sed "s/-[^-]*$//")" \
    -DBENCHMARK_ENABLE_TESTING=OFF -DBENCHMARK_ENABLE_GTEST_TESTS=OFF \
    -DBENCHMARK_ENABLE_WERROR=OFF -DBENCHMARK_ENABLE_LTO=OFF -DBENCHMARK_INSTALL_DOCS=OFF >/dev/null
  cmake --build "$b" -j "$jobs" >/dev/null
  cmake --install "$b" >/dev/null
  rm -rf "$b"
  touch "$prefix/.built"
}

for arch in "$@"; do
  if [ "$arch" = x86_64 ]; then build_benchmark; fi
done

if [ -f "$deps/x86_64/.built" ] && [ -f "$deps/i686/.built" ]; then exit 0; fi
mkdir -p "$src"
fetch_source libjpeg-turbo
fetch_source libpng1.6
fetch_source tiff
for arch in "$@"; do build_arch "$arch"; done
