#!/usr/bin/env bash
# Runs a Windows program under Wine; CTest's emulator for the cross-built
# tests of both architectures. A 32-bit program runs under the 32-bit loader
# (wine32), a 64-bit one under wine64, in the same prefix.
# Console output comes back with Unix line ends.
#   wine-run.sh --loader <program>   prints the loader that runs the program
set -o pipefail

# The loader for a program: by the machine field of its PE header (0x14c is
# i386); a name that is not a file here (explorer.exe) runs under wine64.
wine_loader() {
  local file=$1 pe machine
  pe=$(od -An -tu4 -j60 -N4 "$file" 2>/dev/null | tr -d ' ')
  if [ -n "$pe" ]; then
    machine=$(od -An -tx2 -j$((pe + 4)) -N2 "$file" 2>/dev/null | tr -d ' ')
    if [ "$machine" = 014c ]; then echo /usr/lib/wine/wine; return; fi
  fi
  echo /usr/lib/wine/wine64
}

exe=$1; shift
if [ "$exe" = --loader ]; then wine_loader "$1"; exit; fi
case "$exe" in *.exe|*.EXE) ;; *) exe="$exe.exe" ;; esac
: "${WINEPREFIX:?WINEPREFIX is not set (run through tools/test.sh)}"
export WINEPREFIX WINEDEBUG=${WINEDEBUG:--all}
wine=$(wine_loader "$exe")

# On a loaded machine Wine now and then fails to start a process at all: it
# exits at once, having printed nothing. Such a start is tried again; a
# program that ran (and so printed) keeps its own result.
# The output goes to a file, not a pipe: a Wine helper that the program
# starts (the desktop's explorer.exe, a new wineserver) inherits it and would
# hold a pipe open long after the program ended.
out=$(mktemp)
trap 'rm -f "$out"' EXIT
for attempt in 1 2 3; do
  "$wine" "$exe" "$@" >"$out" 2>&1
  rc=$?
  tr -d '\r' <"$out"
  if [ "$rc" -eq 0 ] || [ -s "$out" ]; then exit "$rc"; fi
  echo "wine-run: $exe did not start (exit $rc), attempt $attempt" >&2
  sleep 1
done
exit "$rc"
