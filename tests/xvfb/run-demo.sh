#!/usr/bin/env bash
# Runs the window demonstration under a virtual X server, drives it a little with xdotool,
# and takes a screenshot of the whole screen. Usage: run-demo.sh BUILD_DIR [OUT.png]
set -euo pipefail
build="${1:?build directory}"
out="${2:-/tmp/h1-demo.png}"
demo="$build/tests/window_demo"
[ -x "$demo" ] || { echo "no $demo; build the window_demo target first" >&2; exit 1; }

xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -e
  "$1" 8000 &
  pid=$!
  sleep 2
  win=$(xdotool search --name "Ruvimo window demo" | head -n1)
  xdotool mousemove --window "$win" 321 200 click 1   # the pane scroll bar, below the thumb
  sleep 0.5
  xdotool mousemove --window "$win" 410 42 click 1    # the button
  sleep 0.5
  import -window root "$2"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
' demo "$demo" "$out"
echo "screenshot: $out"
