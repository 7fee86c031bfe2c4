#!/bin/sh
# screenshotHiDpi.sh BUILD_DIR: starts BUILD_DIR/orvanta at twice the pixel
# density on a virtual X display and writes BUILD_DIR/screenshot-hidpi.png.
set -eu
build=$(cd "$1" && pwd)
for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done
n=150
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
home=$(mktemp -d)
Xvfb ":$n" -screen 0 1400x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
program=
trap '[ -n "$program" ] && kill "$program" 2>/dev/null; kill "$xvfb" 2>/dev/null; rm -rf "$home"' EXIT
export DISPLAY=":$n"
i=0
while [ ! -e "/tmp/.X11-unix/X$n" ] && [ $i -lt 50 ]; do sleep 0.1; i=$((i + 1)); done
# Started in its folder, as the launcher starts it; nothing is saved, as the
# window is never closed.
(cd "$build" && HOME="$home" QT_SCALE_FACTOR=2 QT_QPA_PLATFORM=xcb exec ./orvanta) &
program=$!
i=0
until window=$(xdotool search --onlyvisible --class orvanta 2>/dev/null | head -n 1) && [ -n "$window" ]; do
    [ $i -lt 100 ] || { echo "the window did not appear" >&2; exit 1; }
    sleep 0.1
    i=$((i + 1))
done
sleep 1
import -window "$window" "$build/screenshot-hidpi.png"
echo "Screenshot written to $build/screenshot-hidpi.png"
