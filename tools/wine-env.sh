#!/usr/bin/env bash
# Sourced by the test and run scripts: a Wine prefix made once inside the build
# tree, a persistent wineserver and one Xvfb display for the whole session,
# large enough to hold a photo-sized (1600 x 1200) image view.
#
# The prefix is a 64-bit one with the 32-bit side beside it (WoW64): one
# prefix and one server run the x86_64 and the i686 programs. That side is
# only made where the 32-bit loader runs (natively, or inside
# tools/i386-userns.sh); WINE_RUNS_32BIT tells the callers.
top=${top:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
export WINEPREFIX="$top/build/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64

# Some kernels run no 32-bit process at all (the exec fails at once).
if /usr/lib/wine/wine --version >/dev/null 2>&1; then
  export WINE_RUNS_32BIT=1 prefix_kind=wow64
else
  export WINE_RUNS_32BIT=0 prefix_kind=win64
fi

# A prefix made before the 32-bit loader could run lacks its side: made again.
# One with that side serves wine64 alone as well (a run outside the
# emulator's namespace, tools/i386-userns.sh), and is kept.
ready_kind=$(cat "$WINEPREFIX/.ready" 2>/dev/null || true)
if [ -z "$ready_kind" ] || { [ "$prefix_kind" = wow64 ] && [ "$ready_kind" != wow64 ]; }; then
  echo "wine-env: making the Wine prefix ($prefix_kind)"
  /usr/lib/wine/wineserver -k >/dev/null 2>&1 || true
  rm -rf "$WINEPREFIX"
  "$wine" wineboot -i >/dev/null 2>&1 || true
  /usr/lib/wine/wineserver -w
  # No window manager here: do not wait for one, and never hang on a crash dialog.
  "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
  "$wine" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
  /usr/lib/wine/wineserver -w
  echo "$prefix_kind" >"$WINEPREFIX/.ready"
fi
unset prefix_kind ready_kind

if [ -z "${DISPLAY:-}" ]; then
  xvfb_fd=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3>"$xvfb_fd" >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 1 100); do [ -s "$xvfb_fd" ] && break; sleep 0.05; done
  export DISPLAY=":$(head -n1 "$xvfb_fd")"
  rm -f "$xvfb_fd"
fi

# A persistent server, its stdio away from the caller's pipes.
/usr/lib/wine/wineserver -p </dev/null >/dev/null 2>&1 || true
# Start Wine's own services now, so they do not hold a test's output pipe.
"$wine" cmd /c exit </dev/null >/dev/null 2>&1 || true

wine_env_cleanup() {
  # Other test runs on this machine may share the server; CI owns its own.
  if [ -n "${CI:-}" ]; then /usr/lib/wine/wineserver -k >/dev/null 2>&1 || true; fi
  if [ -n "${XVFB_PID:-}" ]; then kill "$XVFB_PID" 2>/dev/null || true; fi
}
