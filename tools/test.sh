#!/usr/bin/env bash
# Sets up what is missing, builds both architectures and runs the tests under
# Wine on both, then the native sanitizer tests and a short run of every fuzz target.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

bash tools/setup.sh
bash tools/build-deps.sh x86_64 i686
bash tools/build.sh x86_64 i686

source tools/wine-env.sh
trap wine_env_cleanup EXIT

jobs=${JOBS:-$(nproc)}
ctest --test-dir build/x86_64 --output-on-failure -j "$jobs" --timeout 300 -LE desktop_input
# Tests that type and click through the desktop, one at a time after the rest.
ctest --test-dir build/x86_64 --output-on-failure --timeout 300 -L desktop_input

# The 32-bit deliverable: every test but those typing and clicking through the
# desktop, which run on x86_64 alone (README), save the estimator's exports.
if [ "$WINE_RUNS_32BIT" = 1 ]; then
  ctest --test-dir build/i686 --output-on-failure -j "$jobs" --timeout 300 -LE desktop_input
  ctest --test-dir build/i686 --output-on-failure --timeout 300 -L desktop_input \
    -R '^(EstimatorHouseExcelExports|EstimatorMenuExports)$'
else
  echo "test: this machine runs no 32-bit program (wine32 does not start):" \
       "the i686 tests are NOT run" >&2
fi

# The portable core natively, with the sanitizers, and each fuzz target briefly.
bash tools/native.sh
bash tools/fuzz.sh
