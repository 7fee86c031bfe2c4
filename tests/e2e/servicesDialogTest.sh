#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Services dialog at scale 1 and at scale 2 on a 1280 x 800 screen, by
# keyboard: Alt+O, R opens it; screenshots of it are written to look at. At
# scale 2 the screen is smaller than the window's laid-out place (192,107):
# the window stays inside it. Exit by keyboard.
#
# Usage: servicesDialogTest.sh ORVANTA HELPFILE WORK_DIR SHOTS_DIR
set -euo pipefail
source "$(dirname "$0")/desktop.sh"

[ $# -eq 4 ] || fail "usage: $0 ORVANTA HELPFILE WORK_DIR SHOTS_DIR"
ORVANTA=$1 HELP_FILE=$2
begin_test services "$4"
started=$(now_ms)
require_programs Xvfb openbox xdotool xwininfo xprop import convert
new_work_dir "$3"

start_virtual_display 1280x800x24 "$WORK/xvfb.log" || fail "no virtual X display"
STARTED_PIDS+=("$VIRTUAL_DISPLAY_PID")
DESKTOP_UP=yes
wait_for 30 "the X display to answer" display_answers
start_window_manager
install_program "$WORK/Orvanta" "$ORVANTA" "$HELP_FILE"
register_browser "true %u"

# inside_screen WINDOW: the window, with its frame, lies on the 1280 x 800 screen.
inside_screen() {
    window_geometry "$1"
    [ "$WIN_X" -ge 0 ] && [ "$WIN_Y" -ge 0 ] && [ $((WIN_X + WIN_W)) -le 1280 ] &&
        [ $((WIN_Y + WIN_H)) -le 800 ]
}

for scale in 1 2; do
    note "scale $scale"
    start_program QT_SCALE_FACTOR=$scale
    wait_for 30 "the main window" visible_window "$MAIN_TITLE" >/dev/null
    MAIN=$(visible_window "$MAIN_TITLE")
    wait_for 20 "the main window to have the focus" is_active "$MAIN"
    wait_for 20 "the main window inside the screen" inside_screen "$MAIN"
    screenshot "main-scale$scale"

    xdotool key alt+o r
    wait_for 20 "the Services dialog" visible_window '^Services$' >/dev/null
    dialog=$(visible_window '^Services$')
    wait_for 20 "the Services dialog inside the screen" inside_screen "$dialog"
    sleep 0.5
    import -window "$dialog" "$SHOTS_DIR/e2e-services-dialog-scale$scale.png"
    note "dialog at scale $scale: $SHOTS_DIR/e2e-services-dialog-scale$scale.png"
    # Down to a built-in service: its buttons say why they are off.
    xdotool key Down Down
    sleep 0.3
    # Close is the dialog's last button: Escape closes the dialog.
    xdotool key Escape
    wait_for 20 "the dialog to close" is_not_viewable "$dialog"

    # The window manager marks the main window active a moment before Qt
    # has taken the focus back; keys sent in between are dropped by Qt.
    wait_for 20 "the main window to have the focus again" is_active "$MAIN"
    sleep 0.3
    before=$(program_windows)
    xdotool key alt+o
    wait_for 20 "the Options menu" new_popup "$before" >/dev/null
    xdotool key x
    wait_for_program_end 30
done

note "passed in $((($(now_ms) - started) / 1000)) s; screenshots in $SHOTS_DIR/e2e-services-*.png"
