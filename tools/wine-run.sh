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
# WINE_RUN_LOADER stands in for Wine in the script's own test.
wine=${WINE_RUN_LOADER:-$(wine_loader "$exe")}

# On a loaded machine Wine now and then fails to start a process at all: it
# exits at once, having printed nothing. Such a start is tried again; a
# program that ran (and so printed) keeps its own result.
# The output goes to a file, not a pipe: a Wine helper that the program
# starts (the desktop's explorer.exe, a new wineserver) inherits it and would
# hold a pipe open long after the program ended.
#
# Wine's server kills (SIGKILL) a process whose Unix side is still there a
# second after its last thread ended. Under the 32-bit emulator on a loaded
# machine the Unix side of a program's exit (the OpenGL libraries joining
# their threads and running their destructors) can take longer, and a
# program that passed is killed on its way out. The test programs write the
# code they end with to QUARL_EXIT_FILE just before they end
# (tests/support/exit_record.h): a program killed after that keeps its code.
out=$(mktemp)
ended=$(mktemp)
trap 'rm -f "$out" "$ended"' EXIT
export QUARL_EXIT_FILE="Z:${ended//\//\\}"
for attempt in 1 2 3; do
  : >"$ended"
  "$wine" "$exe" "$@" >"$out" 2>&1
  rc=$?
  tr -d '\r' <"$out"
  if [ "$rc" -eq 137 ] && [ -s "$ended" ]; then
    code=$(tr -dc "0-9-" <"$ended")
    code=${code:-1}
    echo "wine-run: $exe was killed after it ended by itself with exit code $code, which stands" >&2
    exit "$code"
  fi
  if [ "$rc" -eq 0 ] || [ -s "$out" ]; then exit "$rc"; fi
  echo "wine-run: $exe did not start (exit $rc), attempt $attempt" >&2
  sleep 1
done
exit "$rc"
