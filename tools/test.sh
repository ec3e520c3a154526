#!/usr/bin/env bash
# Sets up what is missing, builds both architectures and runs the tests under
# Wine on both, then the native sanitizer tests and a short run of every fuzz target.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

bash tools/setup.sh
bash tools/build-deps.sh x86_64 i686
bash tools/build.sh x86_64 i686

# wine32 starts natively where the kernel runs 32-bit code; elsewhere under
# qemu-i386, registered in a user namespace of its own.
if /usr/lib/wine/wine --version >/dev/null 2>&1; then
  bash tools/wine-tests.sh
elif why=$(tools/i386-userns.sh --check 2>&1); then
  echo "test: wine32 runs under qemu-i386 ($(/usr/bin/qemu-i386 --version | head -n 1))"
  tools/i386-userns.sh bash tools/wine-tests.sh
else
  I686_NOT_RUN="this kernel runs no 32-bit program, and under qemu-i386: ${why:-it did not start}" \
    bash tools/wine-tests.sh
fi

# The portable core natively, with the sanitizers, and each fuzz target briefly.
bash tools/native.sh
bash tools/fuzz.sh
