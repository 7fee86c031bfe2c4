#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on a Wayland desktop: Qt's Wayland platform under weston. A
# person switches to Images, enters a keyword through "&New Keyword" of the
# Searches menu and double-clicks row 0; the registered browser must receive
# the keyword on every Images service, and the program must print no warning
# (the X11-only parts stay out of a Wayland session).
# Weston's headless backend has no input devices, so that a person's clicks
# and keys can reach the window weston runs here with its X11 backend, as a
# window on a virtual X display, and xdotool drives that window: weston
# passes the input on to its Wayland clients as their own.
# The kiosk shell gives the window the whole output: a Wayland window cannot
# place itself, and the compositor decides where it goes.
#
# Usage: waylandTest.sh ORVANTA HELPFILE RECORDING_BROWSER WORK_DIR SHOTS_DIR
set -euo pipefail
source "$(dirname "$0")/desktop.sh"

[ $# -eq 5 ] || fail "usage: $0 ORVANTA HELPFILE RECORDING_BROWSER WORK_DIR SHOTS_DIR"
ORVANTA=$1 HELP_FILE=$2 RECORDING_BROWSER=$3
begin_test wayland "$5"
require_programs Xvfb weston xdotool xwininfo import convert
new_work_dir "$4"
RECORD=$WORK/browser-starts.jsonl
[ -f /usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqwayland-generic.so ] ||
    ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 ||
    fail "Qt's Wayland platform is missing (scripts/test installs qt6-wayland)"

install_program "$WORK/Orvanta" "$ORVANTA" "$HELP_FILE"
register_browser "\"$RECORDING_BROWSER\" %u"

start_desktop bare
note "weston on $DISPLAY"
WAYLAND_SOCKET_NAME=orvanta-e2e-$$
XDG_RUNTIME_DIR=$XDG_TREE/runtime weston --backend=x11-backend.so --use-pixman \
    --shell=kiosk-shell.so --socket="$WAYLAND_SOCKET_NAME" --idle-time=0 \
    --width=800 --height=600 >"$WORK/weston.log" 2>&1 &
STARTED_PIDS+=($!)
weston_window() {
    local w
    w=$(xdotool search --onlyvisible --class '^weston' 2>/dev/null | head -n1)
    [ -n "$w" ] && echo "$w"
}
wait_for 30 "weston's window" weston_window >/dev/null
wait_for 30 "weston's socket" test -S "$XDG_TREE/runtime/$WAYLAND_SOCKET_NAME"
WESTON=$(weston_window)

(cd "$APP_DIR" && exec env -u DBUS_SESSION_BUS_ADDRESS -u DISPLAY \
    HOME="$WORK/home" LC_ALL=C.UTF-8 QT_QPA_PLATFORM=wayland \
    WAYLAND_DISPLAY="$WAYLAND_SOCKET_NAME" ORVANTA_RECORD="$RECORD" \
    XDG_DATA_HOME="$XDG_TREE/data" XDG_DATA_DIRS="$XDG_TREE/system" \
    XDG_CONFIG_HOME="$XDG_TREE/config" XDG_CONFIG_DIRS="$XDG_TREE/system" \
    XDG_CACHE_HOME="$XDG_TREE/cache" XDG_RUNTIME_DIR="$XDG_TREE/runtime" \
    XDG_CURRENT_DESKTOP= ./orvanta) >"$WORK/orvanta.log" 2>&1 &
PROGRAM_PID=$!
STARTED_PIDS+=("$PROGRAM_PID")

# Row 0 stands selected once the window has drawn: its colour differs from
# row 1's (before that, weston shows one colour everywhere).
row_0_stands_out() {
    import -window "$WESTON" "$WORK/screen.png"
    [ "$(pixel "$WORK/screen.png" "$TEXT_SAMPLE_X" "$(row_sample_y 0)")" != \
        "$(pixel "$WORK/screen.png" "$TEXT_SAMPLE_X" "$(row_sample_y 1)")" ]
}
wait_for 30 "the window, row 0 selected" row_0_stands_out
screenshot start

note "Images"
click_in "$WESTON" "$(tool_button_x 1)" "$TOOL_BUTTON_Y" 1
note "Searches, New Keyword"
# The Searches button is the third of the menu band.
click_in "$WESTON" 138 "$MENU_BAR_Y" 1
sleep 0.5
screenshot searches-menu
xdotool key n
sleep 1
xdotool type --delay 40 'tide tables'
screenshot keyword-typed
xdotool key Return
sleep 0.5
note "double click on row 0"
click_in "$WESTON" "$TEXT_X" "$(row_y 0)" --repeat 2 --delay 120 1
wait_for 30 "the browser starts" has_lines "$RECORD" 8
sleep 0.5
screenshot searched
import -window "$WESTON" "$SHOTS_DIR/e2e-wayland-window.png"

note "checks"
mapfile -t starts <"$RECORD"
printf '   %s\n' "${starts[@]}"
# Row 0 of Images searches its eight services, each with the keyword.
[ ${#starts[@]} -eq 8 ] || fail "expected 8 browser starts, got ${#starts[@]}"
for start in "${starts[@]}"; do
    [[ $start == *tide+tables* || $start == *tide%20tables* ]] ||
        fail "a start without the keyword: $start"
done
grep -q 'images\.google\.com/images?q=tide+tables' "$RECORD" ||
    fail "no Google image search among the starts"

stop_process "$PROGRAM_PID"
if grep -v '^$' "$WORK/orvanta.log" | grep -q .; then
    cat "$WORK/orvanta.log" >&2
    fail "the program printed warnings under Wayland"
fi
echo "wayland: all checks passed"
