#!/usr/bin/env bash
# pointer_drag.sh <runner> <test program>: runs the pointer tests of the grid
# and answers their requests with the real X pointer.
set -u
runner=$1 exe=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
GRID_POINTER_DIR="Z:${folder//\//\\}" "$runner" "$exe" --gtest_filter='GridPointer.*' &
test_pid=$!
for _ in $(seq 1 600); do
  if [ -f "$folder/request" ]; then
    read -r x1 y1 x2 y2 <"$folder/request"
    xdotool mousemove "$x1" "$y1"; sleep 0.2
    xdotool mousedown 1; sleep 0.2
    xdotool mousemove $(( (x1 + x2) / 2 )) "$y2"; sleep 0.2
    xdotool mousemove "$x2" "$y2"; sleep 0.2
    xdotool mouseup 1; sleep 0.2
    touch "$folder/done"
    break
  fi
  kill -0 "$test_pid" 2>/dev/null || break
  sleep 0.05
done
wait "$test_pid"
