#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
# screenshotHiDpi.sh BUILD_DIR: starts BUILD_DIR/orvanta at twice the pixel
# density on a virtual X display and writes BUILD_DIR/screenshot-hidpi.png.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/virtualDisplay.sh"
build=$(cd "$1" && pwd)
for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done
home=$(mktemp -d)
program=
VIRTUAL_DISPLAY_PID=
trap '[ -n "$program" ] && kill "$program" 2>/dev/null; [ -n "$VIRTUAL_DISPLAY_PID" ] && kill "$VIRTUAL_DISPLAY_PID" 2>/dev/null; rm -rf "$home"' EXIT
start_virtual_display 1400x900x24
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
