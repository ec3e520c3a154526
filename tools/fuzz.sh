#!/usr/bin/env bash
# Runs the fuzz targets of the native build (tools/native.sh builds them).
#
#   tools/fuzz.sh                    every target, sharing FUZZ_BUDGET seconds
#                                    (default 150, at most 60 a target), as CI runs it
#   tools/fuzz.sh <target> <seconds> one target for as long as asked
#
# Inputs grow in build/native/fuzz-corpus/<target>, started from the seeds the
# tests' builders write. A target's own libFuzzer flags (a longer -max_len,
# say) sit on one line in tests/fuzz/<target>.options. A crash, leak,
# out-of-memory or timeout stops the run and fails; the input is left in
# build/native/fuzz-findings/<target>/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir="$top/build/native"
if [ ! -x "$dir/fuzz/make_fuzz_seeds" ]; then
  echo "fuzz: build the native tree first (tools/native.sh)" >&2
  exit 1
fi

seeds="$dir/fuzz-seeds"
"$dir/fuzz/make_fuzz_seeds" "$seeds"

run_target() {
  local name=$1 seconds=$2
  local corpus="$dir/fuzz-corpus/$name" findings="$dir/fuzz-findings/$name"
  mkdir -p "$corpus" "$findings"
  echo "fuzz: $name for ${seconds}s"
  local log="$findings/last-run.log"
  local own=()
  if [ -f "$top/tests/fuzz/$name.options" ]; then
    read -r -a own < "$top/tests/fuzz/$name.options"
  fi
  if ! "$dir/fuzz/${name}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -malloc_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/" "${own[@]}" \
       "$corpus" "$seeds/$name" >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "fuzz: $name failed; the input is in $findings/" >&2
    return 1
  fi
  grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$log" | sed "s/^/fuzz: $name /"
}

if [ $# -ge 1 ]; then
  run_target "$1" "${2:-60}"
  exit
fi

mapfile -t targets < "$dir/fuzz_targets.txt"
budget=${FUZZ_BUDGET:-150}
share=$(( budget / ${#targets[@]} ))
[ "$share" -gt 60 ] && share=60
[ "$share" -lt 5 ] && share=5
for name in "${targets[@]}"; do
  [ -n "$name" ] && run_target "$name" "$share"
done
