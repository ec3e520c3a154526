#!/usr/bin/env bash
# Runs the estimator as the host would on a bundled sample design (version
# 14100: three floors, walls with a door and a window, a hip roof of rafters,
# a deck and a floor on joists, a plant, a group):
# the stand-in host lays out a program folder with a saved priced cost list,
# starts Estimator with the exchange file's path, presses OK in the start-up
# dialog, saves a screenshot once the estimate's rows show, asks the
# estimator to close and prints what it saw.
#   bash tools/run-estimator.sh [output folder]   (default build/estimator-run)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
out=$(realpath -m "${1:-$top/build/estimator-run}")

bash tools/setup.sh
bash tools/build-deps.sh x86_64
# Only what this command starts: the estimator and the stand-in host.
BUILD_TARGETS="Estimator standin_host" bash tools/build.sh x86_64
source tools/wine-env.sh
trap wine_env_cleanup EXIT

mkdir -p "$out"
tools/wine-run.sh build/x86_64/tests/fixtures/standin_host/standin_host.exe "Z:$out/Habitry" \
  "Z:$top/build/x86_64/programs/Estimator.exe" 1 estimator "Z:$out/estimator.bmp"
echo "screenshot: $out/estimator.bmp"
