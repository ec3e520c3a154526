#!/usr/bin/env bash
# Runs a command in a user namespace whose own binfmt_misc starts 32-bit x86
# programs (wine32 and its preloader) through the user-mode emulator
# qemu-i386, for kernels that execute no 32-bit code. The machine's own
# binfmt_misc is untouched, and nothing stays registered after the command.
#   i386-userns.sh <command> [args]   runs it there
#   i386-userns.sh --check            exit 0 when wine32 starts that way
set -euo pipefail
qemu=${QEMU_I386:-/usr/bin/qemu-i386}

if [ "${1:-}" = --check ]; then
  [ -x "$qemu" ] || { echo "no $qemu (package qemu-user, 10 or later)"; exit 1; }
  out=$("$0" /usr/lib/wine/wine --version 2>&1) || { echo "${out:-wine32 did not start}" | tail -n 1; exit 1; }
  exit 0
fi

if [ "${I386_USERNS:-}" != inside ]; then
  export I386_USERNS=inside
  exec unshare --user --map-root-user --mount --propagation private -- "$0" "$@"
fi

# Called again from inside (a nested script): the registration is there.
if [ -e /proc/sys/fs/binfmt_misc/qemu-i386 ]; then exec "$@"; fi
mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc
# ELF, 32-bit, little-endian, version 1; type 2 or 3 (executable or PIE,
# the mask's 0xfe); machine 3 (i386). F: the emulator is opened now.
magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
printf ':qemu-i386:M::%s:%s:%s:F\n' "$magic" "$mask" "$qemu" >/proc/sys/fs/binfmt_misc/register
exec "$@"
