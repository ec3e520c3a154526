#!/usr/bin/env bash
# Runs every benchmark of the x86_64 build under Wine in full and prints its
# figures and the ratios of its speed targets; fails when a ratio is over its
# target. Arguments go to each program (for example --benchmark_filter=Read).
# CI only runs them very briefly, through CTest (label benchmark).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir="$top/build/x86_64/tests/bench"
if ! ls "$dir"/*_bench.exe >/dev/null 2>&1; then
  echo "bench: build x86_64 first (tools/build-deps.sh x86_64, then tools/build.sh x86_64)" >&2
  exit 1
fi
source "$top/tools/wine-env.sh"
trap wine_env_cleanup EXIT
status=0
for program in "$dir"/*_bench.exe; do
  echo "bench: $(basename "$program")"
  (cd "$dir" && "$top/tools/wine-run.sh" "$program" --require_ratios "$@") || status=1
done
exit $status
