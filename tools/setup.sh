#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian 12 machine (run as root).
# Quick when everything is already present.
set -euo pipefail

packages=(
  cmake ninja-build make dpkg-dev xauth
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix
  libz-mingw-w64-dev
  wine64 wine32:i386 fonts-wine xvfb
  libgl1-mesa-dri libglx-mesa0 libosmesa6
  # OpenGL for the 32-bit side (wine32 loads these for the render tests).
  libgl1:i386 libgl1-mesa-dri:i386 libglx-mesa0:i386 libosmesa6:i386
  googletest
  imagemagick xdotool python3
  clang libclang-rt-14-dev
  # Readers of the worksheet exports the tests check.
  # gnumeric's ssconvert converts the workbooks as another reader (about 20 MB,
  # under a minute to install).
  python3-xlrd tidy gnumeric
  # LibreOffice converts the whole house's workbooks headless (about 190 MB,
  # 25 s to install).
  libreoffice-calc-nogui
  # Independent image programs the tests check our coders against, screenshots.
  python3-pil x11-apps
  # Native builds of the portable image readers (fuzzing, sanitizers).
  libpng-dev libjpeg62-turbo-dev libtiff-dev
)

# The 32-bit deliverable runs under wine32, a package of the i386 architecture.
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  echo "setup: adding the i386 architecture"
  dpkg --add-architecture i386
  force_update=1
fi

# This machine's kernel may run no 32-bit x86 code: then wine32 runs under
# the user-mode emulator qemu-i386 (tools/i386-userns.sh). Bookworm's 7.2
# cannot start wine32; the backports suite of this release carries 10.x.
release=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
backports=/etc/apt/sources.list.d/project-backports
if [ ! -f "$backports.sources" ] && [ ! -f "$backports.list" ]; then
  echo "setup: adding $release-backports"
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    # The machine's own mirror: the first entry that carries the release itself.
    awk -v rel="$release" 'BEGIN { RS = ""; ORS = "\n\n" }
      $0 ~ ("Suites:[^\n]*[ ]" rel "([ \n]|$)") && !done {
        sub(/Suites:[^\n]*/, "Suites: " rel "-backports"); print; done = 1 }' \
      /etc/apt/sources.list.d/debian.sources >"$backports.sources"
  else
    grep -hE "^deb [^ ]+ $release " /etc/apt/sources.list | head -n 1 |
      sed -E "s/^(deb [^ ]+ )$release /\1$release-backports /" >"$backports.list"
  fi
  force_update=1
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ] || [ -n "${force_update:-}" ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The emulator comes from backports. Only its static qemu-i386 is used, and
# never registered with the machine's own binfmt_misc.
if ! [ -x /usr/bin/qemu-i386 ] ||
   ! dpkg-query -W -f='${Version}' qemu-user 2>/dev/null | grep -qE '^1:[1-9][0-9]\.'; then
  export DEBIAN_FRONTEND=noninteractive
  if [ -z "${force_update:-}" ] && [ ${#missing[@]} -eq 0 ]; then apt-get update -q; fi
  echo "setup: installing qemu-user from $release-backports"
  apt-get install -y -q --no-install-recommends -t "$release-backports" qemu-user ||
    echo "setup: qemu-user could not be installed: the i686 tests will not run here" >&2
fi
