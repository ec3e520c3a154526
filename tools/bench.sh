#!/usr/bin/env bash
# Builds the benchmarks as the deliverable is built (no undefined-behaviour
# traps, no bounds checks of the standard library) in build/x86_64-bench,
# runs every one under Wine in full and prints its figures and the ratios of
# its speed targets; fails when a ratio is over its target. Arguments go to
# each program (for example --benchmark_filter=Read). CI only runs them very
# briefly, through CTest in the test build (label benchmark).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
if [ ! -d "$top/build/benchmark/x86_64" ]; then
  echo "bench: build Google Benchmark first (tools/build-deps.sh x86_64)" >&2
  exit 1
fi
targets=$(sed -n 's/^add_benchmark(\([a-z_0-9]*\).*/\1_bench/p' "$top/tests/bench/CMakeLists.txt" | tr '\n' ' ')
BUILD_DIR_SUFFIX=-bench CMAKE_OPTIONS="-DCHECKED_BUILD=OFF" BUILD_TARGETS="$targets" \
  bash "$top/tools/build.sh" x86_64
dir="$top/build/x86_64-bench/tests/bench"
source "$top/tools/wine-env.sh"
trap wine_env_cleanup EXIT
# llvmpipe's threads are part of the paint's time: the same count on every
# machine, so its CPU time compares between runs.
export LP_NUM_THREADS=${LP_NUM_THREADS:-4}
status=0
for program in "$dir"/*_bench.exe; do
  echo "bench: $(basename "$program")"
  (cd "$dir" && "$top/tools/wine-run.sh" "$program" --require_ratios "$@") || status=1
done
exit $status
