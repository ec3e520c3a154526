#!/usr/bin/env bash
# Runs a Windows program under wine64; CTest's emulator for the cross-built tests.
# Console output comes back with Unix line ends.
set -o pipefail
exe=$1; shift
case "$exe" in *.exe|*.EXE) ;; *) exe="$exe.exe" ;; esac
: "${WINEPREFIX:?WINEPREFIX is not set (run through tools/test.sh)}"
export WINEPREFIX WINEDEBUG=${WINEDEBUG:--all}

# On a loaded machine Wine now and then fails to start a process at all: it
# exits at once, having printed nothing. Such a start is tried again; a
# program that ran (and so printed) keeps its own result.
# The output goes to a file, not a pipe: a Wine helper that the program
# starts (the desktop's explorer.exe, a new wineserver) inherits it and would
# hold a pipe open long after the program ended.
out=$(mktemp)
trap 'rm -f "$out"' EXIT
for attempt in 1 2 3; do
  /usr/lib/wine/wine64 "$exe" "$@" >"$out" 2>&1
  rc=$?
  tr -d '\r' <"$out"
  if [ "$rc" -eq 0 ] || [ -s "$out" ]; then exit "$rc"; fi
  echo "wine-run: $exe did not start (exit $rc), attempt $attempt" >&2
  sleep 1
done
exit "$rc"
