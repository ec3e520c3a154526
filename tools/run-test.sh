#!/usr/bin/env bash
# Runs one test program of a build, or some of its cases, under Wine on a
# virtual display of its own, as CTest would (the same working folder).
#
#   bash tools/run-test.sh <program> [gtest filter] [more arguments]
#   bash tools/run-test.sh model_tests 'UndoRingTest.*'
#   ARCH=i686 bash tools/run-test.sh estimator_tests 'ExchangeReaderTest.*'
#
# <program> is a test program's name (model_tests, estimator_grid_tests, ...)
# or the path of its .exe. The filter defaults to every case; for a benchmark
# program (exchange_bench, ...) it is a --benchmark_filter. Further arguments
# go to the program. ARCH picks the build tree
# (x86_64 unless set); build the program first (tools/build.sh, perhaps with
# BUILD_TARGETS=<program>). SHOW=1 keeps DISPLAY, so the windows show on it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

if [ $# -lt 1 ]; then
  sed -n '4,14p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 64
fi
arch=${ARCH:-x86_64}
program=$1; shift
filter=
if [ $# -gt 0 ]; then filter=$1; shift; fi

if [ -f "$program" ]; then
  exe=$(realpath "$program")
else
  name=${program%.exe}
  exe=$(find "build/$arch" -name "$name.exe" -not -path '*/CMakeFiles/*' -print -quit 2>/dev/null || true)
  if [ -z "$exe" ]; then
    echo "run-test: no $name.exe in build/$arch; build it first:" >&2
    echo "  BUILD_TARGETS=$name bash tools/build.sh $arch" >&2
    exit 1
  fi
  exe=$(realpath "$exe")
fi

# A 32-bit program where the kernel runs no 32-bit code: again, inside the
# namespace where such programs start through the emulator.
if [ "$(bash tools/wine-run.sh --loader "$exe")" = /usr/lib/wine/wine ] &&
   [ -z "${RUN_TEST_IN_USERNS:-}" ] && ! /usr/lib/wine/wine --version >/dev/null 2>&1; then
  RUN_TEST_IN_USERNS=1 exec tools/i386-userns.sh bash "$0" "$exe" "$filter" "$@"
fi

# Desktop-input cases need a display to themselves: a fresh Xvfb unless SHOW=1.
[ "${SHOW:-0}" = 1 ] || unset DISPLAY
source tools/wine-env.sh
trap wine_env_cleanup EXIT
cd "$(dirname "$exe")"
case "$exe" in
  *_bench.exe) select="--benchmark_filter=${filter:-.}" ;;
  *) select="--gtest_filter=${filter:-*}" ;;
esac
status=0
"$top/tools/wine-run.sh" "$exe" "$select" "$@" || status=$?
exit "$status"
