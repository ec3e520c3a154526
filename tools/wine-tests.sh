#!/usr/bin/env bash
# The tests under Wine, both architectures. tools/test.sh runs this, inside
# tools/i386-userns.sh where wine32 needs the emulator. I686_NOT_RUN, when
# set, says why the 32-bit tests cannot run here.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

source tools/wine-env.sh
trap wine_env_cleanup EXIT

jobs=${JOBS:-$(nproc)}
ctest --test-dir build/x86_64 --output-on-failure -j "$jobs" --timeout 300 -LE desktop_input
# Tests that type and click through the desktop, one at a time after the rest.
ctest --test-dir build/x86_64 --output-on-failure --timeout 300 -L desktop_input

# The 32-bit deliverable: every test program (one CTest entry each) and every
# session but those typing and clicking through the desktop, which run on
# x86_64 alone (docs/testing.md), save the estimator's two export sessions.
if [ "$WINE_RUNS_32BIT" = 1 ]; then
  ctest --test-dir build/i686 --output-on-failure -j "$jobs" --timeout 300 -LE desktop_input
  ctest --test-dir build/i686 --output-on-failure --timeout 300 -L desktop_input \
    -R '^(EstimatorHouseExcelExports|EstimatorMenuExports)$'
else
  echo "test: the i686 tests are NOT run: ${I686_NOT_RUN:-wine32 does not start here}" >&2
fi
