#!/usr/bin/env bash
# Runs a Windows program under wine64; CTest's emulator for the cross-built tests.
# Console output comes back with Unix line ends.
set -o pipefail
exe=$1; shift
case "$exe" in *.exe|*.EXE) ;; *) exe="$exe.exe" ;; esac
: "${WINEPREFIX:?WINEPREFIX is not set (run through tools/test.sh)}"
export WINEPREFIX WINEDEBUG=${WINEDEBUG:--all}
/usr/lib/wine/wine64 "$exe" "$@" | tr -d '\r'
