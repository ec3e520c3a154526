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
