#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A person's session with Orvanta on a virtual desktop with a window manager
# and a tray: News, a double click on a row, a search with a new keyword on
# three rows, minimising to the tray and back, and "E&xit". Checked: the
# argument lists the registered browser received and the settings file.
#
# Usage: personTest.sh ORVANTA HELPFILE RECORDING_BROWSER WORK_DIR SHOTS_DIR
set -euo pipefail
source "$(dirname "$0")/desktop.sh"

[ $# -eq 5 ] || fail "usage: $0 ORVANTA HELPFILE RECORDING_BROWSER WORK_DIR SHOTS_DIR"
ORVANTA=$1 HELP_FILE=$2 RECORDING_BROWSER=$3
begin_test person "$5"
started=$(now_ms)
require_programs Xvfb openbox trayer xdotool xwininfo xprop import convert
new_work_dir "$4"
RECORD=$WORK/browser-starts.jsonl

start_desktop withtray
install_program "$WORK/Orvanta" "$ORVANTA" "$HELP_FILE"
register_browser "\"$RECORDING_BROWSER\" %u"
start_program ORVANTA_RECORD="$RECORD"

wait_for 30 "the main window" visible_window "$MAIN_TITLE" >/dev/null
MAIN=$(visible_window "$MAIN_TITLE")
wait_for 30 "the tray icon" tray_icon_centre >/dev/null
screenshot start

# Taller, so that rows 2 to 4 all show, as a person would drag the border.
resize_window "$MAIN" 542 520
note "News"
click_in "$MAIN" "$(tool_button_x 2)" "$TOOL_BUTTON_Y" 1

# Row 0 stands selected after a category switch: its colour is the
# selection's colour, unlike row 1's. Waited for: the window may still be
# repainting after the resize and the switch.
row_0_stands_out() {
    import -window root "$WORK/screen.png"
    [ "$(row_colour "$WORK/screen.png" "$MAIN" 0)" != "$(row_colour "$WORK/screen.png" "$MAIN" 1)" ]
}
wait_for 20 "row 0 to show selected, unlike row 1" row_0_stands_out
screenshot news
selected_colour=$(row_colour "$LAST_SHOT" "$MAIN" 0)
note "selection colour $selected_colour"

note "double click on row 2"
click_in "$MAIN" "$TEXT_X" "$(row_y 2)" --repeat 2 --delay 120 1
wait_for 30 "a browser start after the double click" has_lines "$RECORD" 1
screenshot double-click

note "rows 2 to 4 by click and shift-click"
click_in "$MAIN" "$TEXT_X" "$(row_y 2)" 1
xdotool keydown shift
click_in "$MAIN" "$TEXT_X" "$(row_y 4)" 1
xdotool keyup shift
wait_for 20 "rows 2 to 4, and only they, to show selected" \
    rows_shown_selected "$MAIN" "$selected_colour" 2 4 0 7
screenshot selection

note "context menu, \"New Keyword\""
before=$(program_windows)
click_in "$MAIN" "$TEXT_X" "$(row_y 4)" 3
wait_for 20 "the grid's context menu" new_popup "$before" >/dev/null
menu=$(new_popup "$before")
screenshot context-menu
# "&New Keyword" is the first item.
click_in "$menu" 40 10 1
wait_for 20 "the new-keyword dialog" visible_window '^Enter new keyword$' >/dev/null
dialog=$(visible_window '^Enter new keyword$')
# Into the edit field, then the keyword.
click_in "$dialog" 110 50 1
xdotool type --delay 40 'tide tables'
screenshot keyword-typed
xdotool key Return
wait_for 20 "the dialog to close" is_not_viewable "$dialog"
wait_for 30 "three more browser starts" has_lines "$RECORD" 4
screenshot searched

window_geometry "$MAIN"
shown_at="$WIN_X,$WIN_Y ${WIN_W}x$WIN_H"
note "minimise (window at $shown_at)"
xdotool windowminimize "$MAIN"
hidden_from_task_bar() {
    is_not_viewable "$MAIN" && ! is_managed "$MAIN"
}
wait_for 20 "the window to leave the screen and the task bar" hidden_from_task_bar
screenshot minimised

note "double click on the tray icon"
read -r icon_x icon_y < <(tray_icon_centre) || fail "the tray icon is gone"
xdotool mousemove "$icon_x" "$icon_y" click --repeat 2 --delay 120 1
back_in_front() {
    is_viewable "$MAIN" && is_managed "$MAIN" && is_active "$MAIN"
}
wait_for 20 "the window to come back in front" back_in_front
window_geometry "$MAIN"
note "restored at $WIN_X,$WIN_Y ${WIN_W}x$WIN_H"
screenshot restored

note "Options, Exit"
before=$(program_windows)
click_in "$MAIN" 30 "$MENU_BAR_Y" 1
wait_for 20 "the Options menu" new_popup "$before" >/dev/null
menu=$(new_popup "$before")
screenshot options-menu
# "E&xit" is the last item.
window_geometry "$menu"
click_in "$menu" 40 $((WIN_H - 12)) 1
wait_for_program_end 30
screenshot ended

note "checks"
mapfile -t starts <"$RECORD"
printf '   %s\n' "${starts[@]}"
[ ${#starts[@]} -eq 4 ] || fail "expected 4 browser starts, got ${#starts[@]}"

# The double click with no keyword in use: row 2's home page, as the grid shows it.
[ "${starts[0]}" = '["http://abcnews.go.com/"]' ] ||
    fail "double click on row 2 started: ${starts[0]}"

# The three searches are three browser processes started without waiting, so
# they write their records in whatever order they get to run: each expected
# address must be among starts 1 to 3, once.
searches=("${starts[@]:1}")
# expect_search HOST PATH: one of the searches is one address, HOST (any host
# when empty) followed by PATH with the keyword encoded.
expect_search() {
    local i line host
    for i in "${!searches[@]}"; do
        line=${searches[$i]}
        [[ $line == '["http://'*"$2\"]" ]] || continue
        host=${line#\[\"http://}
        host=${host%%/*}
        [[ $host =~ ^[a-z0-9.-]+$ ]] || fail "search has no plain host: $line"
        [ -z "$1" ] || [ "$host" = "$1" ] || fail "search for $2 goes to $host, expected $1"
        unset "searches[$i]"
        return 0
    done
    fail "no search start is one address ending in $2"
}
# Rows 2 to 4 of News; row 3 searches on its home host.
expect_search "" "/query.html?qm=0&ct=0&rq=1&qt=tide+tables"
expect_search news.altavista.com "/search?q=tide+tables&nc=0&avkw=tgz"
expect_search "" "/_1_4U3TTS2033RNN4Y__info.xcite/dog/results?otmpl=dog/webresults.htm&qkw=tide+tables&qcat=news&start=&ver=12990"

INI=$APP_DIR/orvanta.ini
[ -f "$INI" ] || fail "no orvanta.ini beside the program"
expect_ini "$INI" Type3 Search1 "tide tables"
expect_ini "$INI" Type3 Search2 ""
expect_ini "$INI" Type3 Default 1
expect_ini "$INI" Type1 Search1 ""
expect_ini "$INI" Type1 Default 0
expect_ini "$INI" Option Banner 1

note "passed in $((($(now_ms) - started) / 1000)) s; screenshots in $SHOTS_DIR/e2e-$TEST_NAME-*.png"
