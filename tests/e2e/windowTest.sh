#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The main window, the tray and the dialogs as a person meets them on a
# virtual desktop: first without a window manager, then with openbox and a
# tray. Checked: where the window opens and how small it may become, that the
# grid keeps the keyboard (Tab, then F1 opens help once), that the About box
# opens centred over the window and Enter on its focused "OK" closes it, that
# Enter on a focused "Cancel" closes the new-keyword dialog without a keyword,
# and that a maximised window minimised to the tray comes back maximised on a
# middle-button double click on the icon.
#
# Usage: windowTest.sh ORVANTA HELPFILE RECORDING_BROWSER WORK_DIR SHOTS_DIR
set -euo pipefail
source "$(dirname "$0")/desktop.sh"

[ $# -eq 5 ] || fail "usage: $0 ORVANTA HELPFILE RECORDING_BROWSER WORK_DIR SHOTS_DIR"
ORVANTA=$1 HELP_FILE=$2 RECORDING_BROWSER=$3
begin_test window "$5"
started=$(now_ms)
require_programs Xvfb openbox trayer xdotool xwininfo xprop import xdg-open
new_work_dir "$4"
RECORD=$WORK/starts.jsonl

install_program "$WORK/Orvanta" "$ORVANTA" "$HELP_FILE"
# Unquoted: xdg-open, which opens the help file with the same recording
# program so that its openings are counted, reads no quotes in Exec lines.
register_browser "$RECORDING_BROWSER %u"
sed -i 's|^MimeType=.*|&application/vnd.ms-htmlhelp;|' "$XDG_TREE/data/applications/e2e-browser.desktop"
echo "application/vnd.ms-htmlhelp=e2e-browser.desktop" >>"$XDG_TREE/config/mimeapps.list"

# frame_extents WINDOW: sets FRAME_L FRAME_R FRAME_T FRAME_B to what the
# window manager's frame adds on each side.
frame_extents() {
    local values
    values=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
    [ -n "$values" ] || return 1
    IFS=, read -r FRAME_L FRAME_R FRAME_T FRAME_B <<<"$values"
}

# outer_geometry WINDOW: sets OUT_X OUT_Y OUT_W OUT_H to the window with its frame.
outer_geometry() {
    window_geometry "$1"
    frame_extents "$1" || fail "window $1 has no frame"
    OUT_X=$((WIN_X - FRAME_L)) OUT_Y=$((WIN_Y - FRAME_T))
    OUT_W=$((WIN_W + FRAME_L + FRAME_R)) OUT_H=$((WIN_H + FRAME_T + FRAME_B))
}

outer_size_is() { # WINDOW WIDTH HEIGHT
    outer_geometry "$1"
    [ "$OUT_W" -eq "$2" ] && [ "$OUT_H" -eq "$3" ]
}

# request_outer_size WINDOW WIDTH HEIGHT: asks for an outer size, as dragging
# the border does.
request_outer_size() {
    frame_extents "$1" || fail "window $1 has no frame"
    xdotool windowsize "$1" $(($2 - FRAME_L - FRAME_R)) $(($3 - FRAME_T - FRAME_B))
}

help_openings() {
    if [ -f "$RECORD" ]; then grep -c 'oVanta\.chm' "$RECORD" || true; else echo 0; fi
}

note "without a window manager"
start_desktop bare
start_program ORVANTA_RECORD="$RECORD"
wait_for 30 "the main window" visible_window "$MAIN_TITLE" >/dev/null
MAIN=$(visible_window "$MAIN_TITLE")
screenshot bare-start
window_geometry "$MAIN"
[ "$WIN_X,$WIN_Y ${WIN_W}x$WIN_H" = "192,107 542x313" ] ||
    fail "without a frame the window is at $WIN_X,$WIN_Y ${WIN_W}x$WIN_H, expected 192,107 542x313"

# With no window manager another program's resize reaches the window
# directly: a size below 400 x 200 is refused and the window keeps its size.
xdotool windowsize "$MAIN" 399 200
wait_for 20 "the window to refuse 399 x 200 and keep 542 x 313" window_size_is "$MAIN" 542 313
resize_window "$MAIN" 400 200
xdotool windowsize "$MAIN" 400 199
wait_for 20 "the window to refuse 400 x 199 and keep 400 x 200" window_size_is "$MAIN" 400 200

note "a window manager starts and frames the window"
start_window_manager
wait_for 30 "the window's frame" frame_extents "$MAIN"
# What the program asks of the window manager: an inside that makes the
# framed window at least 400 x 200.
minimum_hint_fits_frame() {
    frame_extents "$MAIN" || return 1
    xprop -id "$MAIN" WM_NORMAL_HINTS |
        grep -q "minimum size: $((400 - FRAME_L - FRAME_R)) by $((200 - FRAME_T - FRAME_B))\$"
}
wait_for 20 "the smallest size to count the new frame" minimum_hint_fits_frame
stop_process "$PROGRAM_PID"

note "a new start with a window manager and a tray"
start_tray
start_program ORVANTA_RECORD="$RECORD"
wait_for 30 "the main window" visible_window "$MAIN_TITLE" >/dev/null
MAIN=$(visible_window "$MAIN_TITLE")
wait_for 30 "the window's frame" frame_extents "$MAIN"
wait_for 30 "the tray icon" tray_icon_centre >/dev/null
wait_for 20 "the window to have the keyboard" is_active "$MAIN"
screenshot start
outer_geometry "$MAIN"
note "framed window at $OUT_X,$OUT_Y ${OUT_W}x$OUT_H, inside ${WIN_W}x$WIN_H"
[ "$OUT_X,$OUT_Y" = "192,107" ] || fail "the frame's top-left is at $OUT_X,$OUT_Y, expected 192,107"
[ "${WIN_W}x$WIN_H" = "542x313" ] || fail "the inside is ${WIN_W}x$WIN_H, expected 542x313"

note "Tab, then F1"
xdotool key Tab
xdotool key F1
wait_for 30 "the help file to open" has_lines "$RECORD" 1

note "About box"
xdotool key alt+h
xdotool key a
wait_for 20 "the About box" visible_window '^About$' >/dev/null
about=$(visible_window '^About$')
wait_for 20 "the About box's frame" frame_extents "$about"
screenshot about
outer_geometry "$MAIN"
main_centre_x=$((2 * OUT_X + OUT_W)) main_centre_y=$((2 * OUT_Y + OUT_H))
# Centred: the doubled centres differ by the rounding of one halving at most.
about_centred() {
    outer_geometry "$about"
    local dx=$((2 * OUT_X + OUT_W - main_centre_x)) dy=$((2 * OUT_Y + OUT_H - main_centre_y))
    [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ]
}
wait_for 20 "the About box centred over the window" about_centred
xdotool key Return
wait_for 20 "Enter on OK to close the About box" is_not_viewable "$about"

note "smallest size"
request_outer_size "$MAIN" 400 200
wait_for 20 "the outer size 400 x 200" outer_size_is "$MAIN" 400 200
screenshot smallest
window_geometry "$MAIN"
placed_at="$WIN_X,$WIN_Y"
request_outer_size "$MAIN" 399 200
request_outer_size "$MAIN" 400 199
# The window manager answers requests in order: once the window has moved,
# the two smaller sizes have been answered.
xdotool windowmove "$MAIN" 150 150
moved() {
    window_geometry "$MAIN"
    [ "$WIN_X,$WIN_Y" != "$placed_at" ]
}
wait_for 20 "the window to move" moved
outer_size_is "$MAIN" 400 200 || fail "399 x 200 or 400 x 199 gave the outer size ${OUT_W}x$OUT_H"
resize_window "$MAIN" 542 313

note "context menu, \"New Keyword\", Tab to \"Cancel\", Enter"
before=$(program_windows)
click_in "$MAIN" "$TEXT_X" "$(row_y 1)" 3
wait_for 20 "the grid's context menu" new_popup "$before" >/dev/null
menu=$(new_popup "$before")
click_in "$menu" 40 10 1
wait_for 20 "the new-keyword dialog" visible_window '^Enter new keyword$' >/dev/null
dialog=$(visible_window '^Enter new keyword$')
wait_for 20 "the dialog to have the keyboard" is_active "$dialog"
xdotool type --delay 40 'jazz'
xdotool key Tab Tab
screenshot cancel-focused
xdotool key Return
wait_for 20 "Enter on Cancel to close the dialog" is_not_viewable "$dialog"

note "maximise, minimise, middle-button double click on the tray icon"
window_geometry "$MAIN"
# A double click on the title bar maximises.
xdotool mousemove $((WIN_X + 200)) $((WIN_Y - FRAME_T / 2)) click --repeat 2 --delay 120 1
maximised() {
    xprop -id "$MAIN" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_MAXIMIZED_HORZ &&
        xprop -id "$MAIN" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_MAXIMIZED_VERT
}
wait_for 20 "the window to be maximised" maximised
window_geometry "$MAIN"
maximised_size="${WIN_W}x$WIN_H"
screenshot maximised
xdotool windowminimize "$MAIN"
hidden_from_task_bar() {
    is_not_viewable "$MAIN" && ! is_managed "$MAIN"
}
wait_for 20 "the window to leave the screen and the task bar" hidden_from_task_bar
read -r icon_x icon_y < <(tray_icon_centre) || fail "the tray icon is gone"
xdotool mousemove "$icon_x" "$icon_y" click --repeat 2 --delay 120 2
back_in_front() {
    is_viewable "$MAIN" && is_managed "$MAIN" && is_active "$MAIN"
}
wait_for 20 "the window to come back in front" back_in_front
wait_for 20 "the window to be maximised again" maximised
window_geometry "$MAIN"
[ "${WIN_W}x$WIN_H" = "$maximised_size" ] ||
    fail "restored at ${WIN_W}x$WIN_H, maximised it was $maximised_size"
screenshot restored

note "Options, Exit"
xdotool key alt+o
xdotool key x
wait_for_program_end 30

note "checks"
[ "$(help_openings)" -eq 1 ] || fail "F1 opened the help file $(help_openings) times, expected once"
[ "$(line_count "$RECORD")" -eq 1 ] || fail "expected only the help file opened: $(cat "$RECORD")"
INI=$APP_DIR/orvanta.ini
[ -f "$INI" ] || fail "no orvanta.ini beside the program"
expect_ini "$INI" Type1 Search1 ""
expect_ini "$INI" Type1 Default 0

note "passed in $((($(now_ms) - started) / 1000)) s; screenshots in $SHOTS_DIR/e2e-$TEST_NAME-*.png"
