#!/usr/bin/env bash
# kesra --window on an X11 display: starts a virtual one (Xvfb), runs the whole start in a
# window on it (tools/demo.sh with tests/host/data/window.txt, 60 frames a second), takes the
# X server's picture of the window with xwd while it shows the start-up screen, and checks
# the picture (window_shot.py): more than one colour, and the demo's golden login picture
# within the same tolerance as host_golden_login. The picture is written as
# OUT/host_window.png; the host's own capture of the frame is in
# OUT/window-demo/shots/window_gl.png, the run's files beside it.
#
#   tests/host/window_xvfb.sh BUILD_DIR OUT_DIR
#
# Exit status 0 when the window showed the start-up screen, 77 (skipped, with a line saying
# why) where Xvfb is not installed or the build has no window support, 1 otherwise.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
build_dir=$1
out=$2
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "host_window_xvfb: skipped: Xvfb is not installed (Debian's xvfb; tools/setup.sh installs it)"
  exit 77
fi
if ! command -v xwd >/dev/null 2>&1; then
  echo "host_window_xvfb: xwd is not installed (Debian's x11-apps; tools/setup.sh installs it)" >&2
  exit 1
fi
run="$out/window-demo"
gl_shot="$run/shots/window_gl.png"
mkdir -p "$out"
rm -f "$out/host_window.png" "$out/host_window.xwd" "$out/xvfb.display" "$gl_shot"

# Xvfb takes a free display and writes its number on descriptor 3 once it accepts clients.
# It is stopped on exit; the demo below is always waited for.
Xvfb -displayfd 3 -screen 0 800x1000x24 -nolisten tcp 3>"$out/xvfb.display" 2>"$out/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  [ -s "$out/xvfb.display" ] && break
  sleep 0.1
done
display=$(head -n1 "$out/xvfb.display" 2>/dev/null || true)
if [ -z "$display" ]; then
  echo "host_window_xvfb: Xvfb gave no display (its log: $out/xvfb.log)" >&2
  exit 1
fi
export DISPLAY=":$display"
unset WAYLAND_DISPLAY
echo "host_window_xvfb: Xvfb on $DISPLAY"

# The golden login picture is drawn on the grid samples, as the host flows draw.
KESRA_BUILD_DIR="$build_dir" KESRA_DEMO_DIR="$run" KESRA_DEMO_HOST_OPTIONS=--window \
  KESRA_DEMO_SAMPLES="$build_dir/layouts/samples/uis" \
  "$source_dir/tools/demo.sh" "$here/data/window.txt" >"$out/window-demo.out" 2>&1 &
demo=$!
# The host saves its own capture when the start-up screen is complete; the screen then holds
# for two seconds.
for _ in $(seq 1800); do
  [ -e "$gl_shot" ] && break
  kill -0 "$demo" 2>/dev/null || break
  sleep 0.05
done
taken=0
if [ -e "$gl_shot" ] && xwd -silent -name kesra -out "$out/host_window.xwd"; then
  taken=1
fi
status=0
wait "$demo" || status=$?
sed 's/^/host_window_xvfb: /' "$out/window-demo.out" | grep -v "TRACE" || true
if grep -q "no window support" "$run/host.log" 2>/dev/null; then
  echo "host_window_xvfb: skipped: this build has no window support (libsdl2-dev)"
  exit 77
fi
if [ "$status" -ne 0 ]; then
  echo "host_window_xvfb: the demo in the window ended with $status (host log: $run/host.log)" >&2
  exit 1
fi
if [ "$taken" -ne 1 ]; then
  echo "host_window_xvfb: no picture of the window was taken (host log: $run/host.log)" >&2
  exit 1
fi
python3 -B "$here/window_shot.py" "$out/host_window.xwd" "$out/host_window.png" \
  --golden "$here/data/golden_login.png"
