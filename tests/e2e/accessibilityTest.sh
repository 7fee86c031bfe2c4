#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The main job done by keyboard alone, checked as a screen reader reads the
# program through the accessibility bus (AT-SPI): rows reached with the arrow
# keys before and after a category chosen through the Type menu, a new
# keyword, Return; Shift+Down; the grid's context menu by Shift+F10 and by the
# menu key; F10 and the arrow keys across the menu bar; a row's "activate"
# action; F1 with no program for compiled help; two services removed in the
# Services dialog, and a box ticked and cleared in its import from a browser;
# the Options menu, and Exit clicked in it. Checked: the
# roles and names read, the focus as it moves, the status lines told, the
# argument lists the registered browser received and the settings file.
#
# Usage: accessibilityTest.sh ORVANTA HELPFILE RECORDING_BROWSER ATSPI_PY WORK_DIR SHOTS_DIR
set -euo pipefail
source "$(dirname "$0")/desktop.sh"

[ $# -eq 6 ] || fail "usage: $0 ORVANTA HELPFILE RECORDING_BROWSER ATSPI_PY WORK_DIR SHOTS_DIR"
ORVANTA=$1 HELP_FILE=$2 RECORDING_BROWSER=$3 ATSPI_PY=$4
begin_test accessibility "$6"
started=$(now_ms)
require_programs Xvfb openbox xdotool xwininfo xprop import convert dbus-daemon
BUS_LAUNCHER=/usr/libexec/at-spi-bus-launcher
[ -x "$BUS_LAUNCHER" ] || fail "no $BUS_LAUNCHER (scripts/test installs at-spi2-core)"
# Debian's Python, which has the AT-SPI bindings the packages install (a
# python3 earlier on PATH may be another one).
PYTHON=/usr/bin/python3
"$PYTHON" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    fail "no AT-SPI for Python (scripts/test installs gir1.2-atspi-2.0)"
new_work_dir "$5"
RECORD=$WORK/browser-starts.jsonl

start_desktop notray
install_program "$WORK/Orvanta" "$ORVANTA" "$HELP_FILE"
register_browser "\"$RECORDING_BROWSER\" %u"
# A Chromium profile, whose engines the Services dialog's import lists.
mkdir -p "$XDG_TREE/config/chromium/Default"
cp "$(dirname "$0")/../servicefiles/fixtures/chromium-web-data.sqlite" \
    "$XDG_TREE/config/chromium/Default/Web Data"
# Two services of the user's own among the Images, to remove in Services.
cat >"$APP_DIR/orvanta.ini" <<'EOF'
[Type2 Service 1]
Name=Tide Pictures
HomePage=https://tides.example/
Search=https://tides.example/find?q={searchTerms}

[Type2 Service 2]
Name=Moon Pictures
HomePage=https://moon.example/
Search=https://moon.example/find?q={searchTerms}
EOF

# A session bus of the test's own, and the accessibility bus on it, as a
# desktop session starts them for a screen reader.
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$WORK/bus-address" \
    >"$WORK/dbus.log" 2>&1 &
STARTED_PIDS+=($!)
wait_for 20 "the session bus" test -s "$WORK/bus-address"
BUS=$(head -n1 "$WORK/bus-address")
note "session bus $BUS"
DBUS_SESSION_BUS_ADDRESS=$BUS XDG_RUNTIME_DIR=$XDG_TREE/runtime \
    "$BUS_LAUNCHER" --launch-immediately >"$WORK/at-spi.log" 2>&1 &
LAUNCHER_PID=$!
# What the launcher starts (the accessibility bus and its registry) ends with it.
stop_launcher() {
    local pid children
    children=$(pgrep -P "$LAUNCHER_PID" || true)
    stop_process "$LAUNCHER_PID"
    for pid in $children; do stop_process "$pid"; done
}
STARTED_PIDS+=("$LAUNCHER_PID")

atspi() {
    DBUS_SESSION_BUS_ADDRESS=$BUS XDG_RUNTIME_DIR=$XDG_TREE/runtime timeout 30 \
        "$PYTHON" "$ATSPI_PY" "$@" 2>"$WORK/atspi.err"
}
# answer_is WHAT COMMAND...: the AT-SPI question's answer is WHAT.
answer_is() {
    local want=$1
    shift
    [ "$(atspi "$@")" = "$want" ]
}
answer_has() {
    local want=$1
    shift
    local answer
    answer=$(atspi "$@") || true
    grep -qxF -- "$want" <<<"$answer"
}

# What a screen reader hears as the focus moves: the watcher writes a line
# per focus event ("list item 'Google images'", and for a menu item the whole
# menu after " in menu: ").
FOCUS_LOG=$WORK/focus.log
# key KEYS...: pressed a moment after what was heard, as a person presses them.
key() {
    sleep 0.4
    xdotool key "$@"
}
# closing_key KEY WHAT CHECK...: presses KEY, waits until CHECK holds (its
# dialog is gone), and only then lets the key go. Qt's bridge to assistive
# technology holds each key back until the screen reader has seen it; a
# release held for a dialog that the press has closed and deleted is never
# freed (a leak at exit that the sanitizer run reports). Let go later, the
# release goes to the window that has the keyboard then.
closing_key() {
    local k=$1 what=$2
    shift 2
    sleep 0.4
    xdotool keydown "$k"
    wait_for 20 "$what" "$@"
    xdotool keyup "$k"
}
# open_menu WHAT ITEM KEYS...: presses KEYS, waits until a menu holding ITEM
# is read out, and checks that a second later it is still on the screen: the
# keys that dropped it reach it too, later, once the screen reader has seen
# them, and must not close it.
open_menu() {
    local what=$1 item=$2
    shift 2
    key "$@"
    wait_for 20 "$what read out" heard_menu_with "$item"
    sleep 1
    new_popup "$MAIN" >/dev/null || fail "$what closed at once"
}
menu_key() {
    xdotool key "$@"
}
heard_focus() {
    local last
    last=$(tail -n 1 "$FOCUS_LOG" 2>/dev/null)
    [ "${last%% in menu: *}" = "$1" ]
}
# heard_focus_on NAME: the focus last heard is on an object of that name,
# whatever its role.
heard_focus_on() {
    local last
    last=$(tail -n 1 "$FOCUS_LOG" 2>/dev/null)
    [[ $last == *" '$1'" ]]
}
# tree_holds TEXT: the program's objects, read anew, show TEXT (grep reads
# them all: the reader is not cut off mid-way).
tree_holds() {
    atspi tree | grep -F -- "$1" >/dev/null
}
# heard_menu_with ITEM: the focus is in a menu that holds ITEM.
heard_menu_with() {
    local last
    last=$(tail -n 1 "$FOCUS_LOG" 2>/dev/null)
    [[ $last == *" in menu: "* ]] && [[ " | ${last#* in menu: } | " == *" | $1 | "* ]]
}

# The bridge to the accessibility bus is on, as with a screen reader running.
start_program ORVANTA_RECORD="$RECORD" DBUS_SESSION_BUS_ADDRESS="$BUS" \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
wait_for 30 "the main window" visible_window "$MAIN_TITLE" >/dev/null
MAIN=$(visible_window "$MAIN_TITLE")
wait_for 20 "the main window to have the focus" is_active "$MAIN"
wait_for 90 "the program on the accessibility bus" answer_has "ok    one menu bar" structure
atspi tree >"$WORK/tree-start.txt" || true
atspi structure >"$WORK/structure.txt" || { cat "$WORK/structure.txt" >&2; fail "the window reads wrong"; }
cat "$WORK/structure.txt"
wait_for 20 "the focus on row 0" answer_is "list item 'All Search Engines'" focused
DBUS_SESSION_BUS_ADDRESS=$BUS XDG_RUNTIME_DIR=$XDG_TREE/runtime "$PYTHON" "$ATSPI_PY" watch "$FOCUS_LOG" \
    >"$WORK/watch.log" 2>&1 &
STARTED_PIDS+=($!)
wait_for 20 "the focus watcher" grep -q watching "$FOCUS_LOG"
screenshot start

note "Down, Down, Alt+T I, Up: the rows' names as the keyboard meets them"
key Down Down
wait_for 20 "the focus on row 2" heard_focus "list item 'Google'"
open_menu "the Type menu read out" "menu item 'Images'" alt+t
heard_focus "menu item 'Pages'" || fail "the Type menu opened on $(tail -n 1 "$FOCUS_LOG")"
screenshot type-menu
menu_key i
wait_for 20 "Images checked in the Category group" answer_is Images checked-category
# The row the keyboard is on, with the name it has now (not Pages' "Google").
wait_for 20 "the focus on the grid's row 2 of Images" heard_focus "list item 'Google images'"
key Up
wait_for 20 "the focus on row 1 of Images" heard_focus "list item 'Yahoo! news photos'"
answer_has "Google images | http://www.google.com/" rows || fail "the rows of Images read: $(atspi rows)"

note "Alt+S, N: a new keyword"
open_menu "the Searches menu" "menu item 'New Keyword'" alt+s
menu_key n
wait_for 20 "the new-keyword dialog" visible_window '^Enter new keyword$' >/dev/null
dialog=$(visible_window '^Enter new keyword$')
xdotool type --delay 40 'northern lights'
screenshot keyword-typed
key Return
wait_for 20 "the dialog to close" is_not_viewable "$dialog"
wait_for 20 "the focus back on the grid's row" heard_focus "list item 'Yahoo! news photos'"

note "Down, Return: row 2 searched"
key Down
wait_for 20 "the focus on row 2" heard_focus "list item 'Google images'"
answer_is 2 selected-rows || fail "the grid's selection reads $(atspi selected-rows)"
screenshot row-2
key Return
wait_for 30 "the browser start after Return" has_lines "$RECORD" 1

note "Shift+Down: the row that joins is heard, with the count"
key shift+Down
wait_for 20 "the focus on the row that joined" heard_focus "list item 'Fotosearch'"
answer_is "2 3" selected-rows || fail "the grid's selection reads $(atspi selected-rows)"
answer_is "2 selected, http://www.fotosearch.com/" focused-description ||
    fail "the joined row is described as: $(atspi focused-description)"
key shift+Up
wait_for 20 "the focus back on row 2 alone" heard_focus "list item 'Google images'"
answer_is 2 selected-rows || fail "the grid's selection reads $(atspi selected-rows)"

note "Shift+F10: the context menu, Open URL"
# Opened from the keyboard, the context menu lights its first item.
open_menu "the context menu" "menu item 'Open URL'" shift+F10
heard_focus "menu item 'New Keyword'" || fail "the context menu opened on $(tail -n 1 "$FOCUS_LOG")"
heard_menu_with "menu item '1. northern lights'" ||
    fail "the context menu reads: $(tail -n 1 "$FOCUS_LOG")"
screenshot context-menu
menu_key o
wait_for 30 "the browser start after Open URL" has_lines "$RECORD" 2

note "the menu key: the same menu, Escape closes it"
wait_for 20 "the focus back on row 2" heard_focus "list item 'Google images'"
open_menu "the context menu by the menu key" "menu item 'Open URL'" Menu
menu_key Escape
wait_for 20 "the menu to close" heard_focus "list item 'Google images'"

note "F10, Right, Right: from Options over Type to Searches"
open_menu "the Options menu" "menu item 'Show Banner'" F10
open_menu "the Type menu" "menu item 'Images'" Right
open_menu "the Searches menu" "menu item '1. northern lights'" Right
screenshot searches-menu
menu_key Escape
wait_for 20 "the menu to close" heard_focus "list item 'Google images'"

note "a screen reader's activate on row 3"
atspi action activate 3 || fail "row 3 has no activate action"
wait_for 30 "the browser start of the activate action" has_lines "$RECORD" 3

note "F1 with no program for compiled help: the help's pages in the browser"
key F1
wait_for 30 "the browser start of the help" has_lines "$RECORD" 4
[ "$(sed -n 4p "$RECORD")" = "[\"file://$APP_DIR/help/index.htm\"]" ] ||
    fail "F1 started the browser with $(sed -n 4p "$RECORD")"

note "Alt+O, R: Services; two services removed, each status heard"
open_menu "the Options menu" "menu item 'Services...'" alt+o
menu_key r
wait_for 20 "the Services dialog" visible_window '^Services$' >/dev/null
services=$(visible_window '^Services$')
for name in 'Moon Pictures' 'Tide Pictures'; do
    key End
    wait_for 20 "$name in focus" heard_focus "list item '$name, your own service'"
    key alt+r
    wait_for 20 "the question" visible_window '^Remove Service$' >/dev/null
    question=$(visible_window '^Remove Service$')
    closing_key Return "the question to close" is_not_viewable "$question"
    wait_for 20 "the status of $name's removal" grep -qF "alert 'Removed \"$name\".'" \
        "$FOCUS_LOG.alerts"
done
screenshot services-removed

note "Import, From a browser: the engines' table; a box ticked and cleared, heard"
open_menu "the Import menu" "menu item 'From files...'" alt+i
menu_key b
wait_for 20 "the import dialog" visible_window '^Import from a browser or the desktop$' >/dev/null
import_dialog=$(visible_window '^Import from a browser or the desktop$')
wait_for 20 "the engines read" tree_holds "'DuckDuckGo'"
key Tab
wait_for 20 "the focus on the first engine" heard_focus_on DuckDuckGo
key space
wait_for 20 "the box ticked, heard" grep -q "^checked .*'DuckDuckGo'$" "$FOCUS_LOG.checks"
screenshot import-ticked
key space
wait_for 20 "the box cleared, heard" grep -q "^not checked .*'DuckDuckGo'$" "$FOCUS_LOG.checks"
closing_key Escape "the import dialog to close" is_not_viewable "$import_dialog"
closing_key Escape "the Services dialog to close" is_not_viewable "$services"
# Row 3, which the activate action selected.
wait_for 20 "the focus back on row 3" heard_focus "list item 'Fotosearch'"

# The menu drops from the keyboard; Exit is clicked: a key whose release is
# still on its way through the screen reader when the program ends is left in
# Qt's bridge to assistive technology (a leak at exit, which the sanitizer run
# would report), while the mouse does not go through it.
note "Alt+O, a click on Exit"
screenshot before-exit
open_menu "the Options menu" "menu item 'Exit'" alt+o
menu=$(new_popup "$MAIN") || fail "the Options menu is not on the screen"
window_geometry "$menu"
click_in "$menu" 40 $((WIN_H - 12)) 1
wait_for_program_end 30
stop_launcher
screenshot ended

note "checks"
mapfile -t starts <"$RECORD"
printf '   %s\n' "${starts[@]}"
[ ${#starts[@]} -eq 4 ] || fail "expected 4 browser starts, got ${#starts[@]}"
[[ ${starts[0]} == '["http://images.google.com/images?q=northern+lights&'* ]] ||
    fail "Return on row 2 started: ${starts[0]}"
[ "${starts[1]}" = '["http://www.google.com/"]' ] || fail "Open URL on row 2 started: ${starts[1]}"
[[ ${starts[2]} == '["http://www.fotosearch.com/'*northern+lights* ]] ||
    fail "activate on row 3 started: ${starts[2]}"

INI=$APP_DIR/orvanta.ini
[ -f "$INI" ] || fail "no orvanta.ini beside the program"
expect_ini "$INI" Type2 Search1 "northern lights"
expect_ini "$INI" Type2 Default 1

note "passed in $((($(now_ms) - started) / 1000)) s; screenshots in $SHOTS_DIR/e2e-$TEST_NAME-*.png"
