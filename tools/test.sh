#!/usr/bin/env bash
# Sets up what is missing, builds both architectures and runs every test under
# Wine, then the native sanitizer tests and a short run of every fuzz target.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

bash tools/setup.sh
bash tools/build-deps.sh x86_64 i686
bash tools/build.sh x86_64 i686

source tools/wine-env.sh
trap wine_env_cleanup EXIT

ctest --test-dir build/x86_64 --output-on-failure -j "${JOBS:-$(nproc)}" --timeout 300 -LE desktop_input
# Tests that type and click through the desktop, one at a time after the rest.
ctest --test-dir build/x86_64 --output-on-failure --timeout 300 -L desktop_input

# The portable core natively, with the sanitizers, and each fuzz target briefly.
bash tools/native.sh
bash tools/fuzz.sh
