#!/usr/bin/env bash
# Starts the photo editor on the bundled sample design through the stand-in
# host under Wine, so that the whole exchange with the host happens: the open
# message, the user's work, the close question, the reply, and the host's
# summary of what came back.
#
#   bash tools/run.sh [--headless] [--no-build]
#
# With a display the editor shows there and the session ends when the user
# closes it. Without one (or with --headless) it runs under Xvfb, saves a
# screenshot of the screen, sends the host's close request and prints the
# summary, so it always ends by itself. --no-build skips setup and build.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

headless=0
build=1
for arg in "$@"; do
  case "$arg" in
    --headless) headless=1 ;;
    --no-build) build=0 ;;
    *) echo "run: unknown option $arg" >&2; exit 64 ;;
  esac
done
[ -n "${DISPLAY:-}" ] || headless=1

if [ "$build" = 1 ]; then
  bash tools/setup.sh
  bash tools/build-deps.sh x86_64
  # Only what this command starts: the editor and the stand-in host.
  BUILD_TARGETS="vistrella standin_host" bash tools/build.sh x86_64
fi
build_dir=${QUARL_BUILD_DIR:-$top/build/x86_64}
run_dir=${QUARL_RUN_DIR:-$top/build/run}
host_exe="$build_dir/tests/fixtures/standin_host/standin_host.exe"
tool_exe="$build_dir/programs/vistrella/Vistrella.exe"
for f in "$host_exe" "$tool_exe"; do
  [ -f "$f" ] || { echo "run: $f is missing; build first" >&2; exit 1; }
done

source tools/wine-env.sh
# The loader of the build's architecture (an i686 build runs under wine32).
wine=$(bash tools/wine-run.sh --loader "$host_exe")
# Inside the test run the Wine server is shared with the other tests.
if [ -z "${QUARL_KEEP_WINESERVER:-}" ]; then
  trap wine_env_cleanup EXIT
else
  trap 'if [ -n "${XVFB_PID:-}" ]; then kill "$XVFB_PID" 2>/dev/null || true; fi' EXIT
fi

# Windows sees this machine's files on drive Z:.
winpath() { printf 'Z:%s' "${1//\//\\}"; }

# The host program's folder: PlugIns\Vistrella (the stand-in host lays it out
# and writes Data.QXF there), the texture library (a few generated brick,
# siding, shingle, stone and wood materials) and the sample photo.
program_folder="$run_dir/Habitry"
case "$run_dir" in /|"") echo "run: refusing the run folder '$run_dir'" >&2; exit 64 ;; esac
rm -rf "$run_dir"
mkdir -p "$program_folder/TEXTURES" "$program_folder/Photos" "$program_folder/PlugIns/Vistrella"
python3 tools/make-sample-textures.py "$program_folder/TEXTURES"
# The photo as a camera gives it, a JPEG; the editor converts it on opening.
# At the sample's scale it fills the view at the editor's first zoom.
photo_size=(1280 880)
python3 tools/make-sample-photo.py "$program_folder/Photos/house.bmp" "${photo_size[@]}"
convert "$program_folder/Photos/house.bmp" -quality 92 "$program_folder/Photos/house.jpg"
rm "$program_folder/Photos/house.bmp"
# The picture the open-image preview shows for a file it cannot read.
cp programs/vistrella/error.bmp "$program_folder/PlugIns/Vistrella/error.bmp"
session=$((RANDOM % 9000 + 1000))

host_args=("$(winpath "$program_folder")" "$(winpath "$tool_exe")" "$session"
           "picture=$(winpath "$program_folder/Photos/house.jpg")"
           "sample=${photo_size[0]}x${photo_size[1]}")
if [ "$headless" = 0 ]; then
  echo "run: starting the photo editor on $DISPLAY; close it to end the session"
  "$wine" "$host_exe" "${host_args[@]}" wait=0 | tr -d '\r'
  exit "${PIPESTATUS[0]}"
fi

painted="$run_dir/painted"
go="$run_dir/close"
screenshot="$run_dir/vistrella.png"
echo "run: starting the photo editor on the virtual display $DISPLAY"
# The host notes when the editor's view shows the photo and the editor has
# nothing left to paint; the screenshot waits for that, however slow the
# machine, for as long as the host lets the editor run.
"$wine" "$host_exe" "${host_args[@]}" close \
  "painted-file=$(winpath "$painted")" "close-when=$(winpath "$go")" wait=120 \
  >"$run_dir/host.out" 2>&1 &
host_pid=$!
while [ ! -f "$painted" ] && kill -0 "$host_pid" 2>/dev/null; do
  sleep 0.25
done
if [ -f "$painted" ]; then
  import -window root "$screenshot"
  echo "run: screenshot of the editor saved as $screenshot"
else
  echo "run: the editor never showed its photo; no screenshot" >&2
fi
touch "$go"
status=0
wait "$host_pid" || status=$?
tr -d '\r' <"$run_dir/host.out"
exit "$status"
