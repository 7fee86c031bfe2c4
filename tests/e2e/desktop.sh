# SPDX-FileCopyrightText: 2026 Orvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end tests: a virtual desktop (X display, window manager,
# tray), the program copied into a folder of its own, a default browser
# registered the way desktops do it, and helpers that wait for what a person
# would wait for. Every process started here is ended when the test ends.
# shellcheck shell=bash
# shellcheck disable=SC2034 # constants and results here are read by the tests

set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/virtualDisplay.sh"

# Processes started by the test, ended in reverse order on exit.
STARTED_PIDS=()
# Process groups of browsers the program started (they are not our children).
BROWSER_PID_FILE=

DESKTOP_UP=no
fail() {
    echo "FAIL: $*" >&2
    # What the screen showed, and what the program said, to see why.
    if [ "$DESKTOP_UP" = yes ]; then
        import -window root "$SHOTS_DIR/e2e-$TEST_NAME-failed.png" 2>/dev/null &&
            echo "screen at the failure: $SHOTS_DIR/e2e-$TEST_NAME-failed.png" >&2
    fi
    if [ -s "${WORK:-}/orvanta.log" ]; then
        echo "program output:" >&2
        tail -n 20 "$WORK/orvanta.log" >&2
    fi
    exit 1
}

E2E_START_MS=$(($(date +%s%N) / 1000000))
note() {
    local ms=$(($(date +%s%N) / 1000000 - E2E_START_MS))
    printf -- '-- %3d.%d s  %s\n' $((ms / 1000)) $((ms % 1000 / 100)) "$*"
}

now_ms() {
    echo $(($(date +%s%N) / 1000000))
}

# wait_for SECONDS WHAT COMMAND...: runs COMMAND every tenth of a second until
# it succeeds; fails the test with WHAT once SECONDS have passed.
wait_for() {
    local limit=$1 what=$2
    shift 2
    local deadline=$(($(now_ms) + limit * 1000))
    until "$@"; do
        [ "$(now_ms)" -lt "$deadline" ] || fail "waited ${limit}s for $what"
        sleep 0.1
    done
}

stop_process() {
    local pid=$1 _
    kill "$pid" 2>/dev/null || return 0
    for _ in $(seq 30); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

stop_everything() {
    local i pid
    if [ -n "$BROWSER_PID_FILE" ] && [ -f "$BROWSER_PID_FILE" ]; then
        while read -r pid; do
            if [ -n "$pid" ]; then kill -9 -- "-$pid" 2>/dev/null || true; fi
        done <"$BROWSER_PID_FILE"
    fi
    for ((i = ${#STARTED_PIDS[@]} - 1; i >= 0; i--)); do
        stop_process "${STARTED_PIDS[i]}"
    done
}
trap stop_everything EXIT
trap 'exit 130' INT TERM HUP

require_programs() {
    local p missing=()
    for p in "$@"; do
        command -v "$p" >/dev/null || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] || fail "missing programs: ${missing[*]} (scripts/test installs them)"
}

# exit_through_options_menu: chooses "E&xit", the last item of the Options
# menu of the window MAIN, with the mouse, and waits for the program to end
# with code 0.
exit_through_options_menu() {
    local before menu
    before=$(program_windows)
    click_in "$MAIN" 30 "$MENU_BAR_Y" 1
    wait_for 20 "the Options menu" new_popup "$before" >/dev/null
    menu=$(new_popup "$before")
    window_geometry "$menu"
    click_in "$menu" 40 $((WIN_H - 12)) 1
    wait_for_program_end 30
}

# begin_test NAME SHOTS_DIR: names the test's screenshots and clears the ones
# an earlier run of it left.
begin_test() {
    TEST_NAME=$1
    SHOTS_DIR=$2
    mkdir -p "$SHOTS_DIR"
    rm -f "$SHOTS_DIR/e2e-$TEST_NAME-"*.png
}

# new_work_dir DIR: an empty folder for this run; kept afterwards to look into.
new_work_dir() {
    rm -rf "$1"
    mkdir -p "$1"
    WORK=$(cd "$1" && pwd)
}

# start_desktop withtray|notray|bare: Xvfb on a display number of its own
# choosing, a window manager (minimising means something only with one), and,
# asked for, trayer, which gives the display a system tray; "bare" is the
# display alone. Exports DISPLAY.
start_desktop() {
    start_virtual_display 1024x768x24 "$WORK/xvfb.log" || fail "no virtual X display"
    STARTED_PIDS+=("$VIRTUAL_DISPLAY_PID")
    DESKTOP_UP=yes
    note "X display $DISPLAY"
    wait_for 30 "the X display to answer" display_answers

    [ "$1" = bare ] && return 0
    start_window_manager
    [ "$1" = withtray ] && start_tray
    return 0
}

start_window_manager() {
    # A window manager that could not open the display (seen once in a
    # check run, with two tests starting their displays at the same moment)
    # is started again.
    local attempt wm
    for attempt in 1 2 3; do
        openbox --sm-disable >>"$WORK/openbox.log" 2>&1 &
        wm=$!
        STARTED_PIDS+=("$wm")
        wait_for 30 "the window manager" wm_running_or_gone "$wm"
        window_manager_running && break
        note "the window manager ended at start: $(tail -n1 "$WORK/openbox.log")"
    done
    window_manager_running || fail "no window manager after three starts"
}

start_tray() {
    trayer --edge bottom --align right --widthtype request --height 24 \
        --SetDockType true --SetPartialStrut false >"$WORK/trayer.log" 2>&1 &
    STARTED_PIDS+=($!)
    wait_for 30 "the tray" tray_window >/dev/null
}

window_manager_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

display_answers() {
    xprop -root -len 0 >/dev/null 2>&1
}

# wm_running_or_gone PID: the window manager runs, or its process has ended.
wm_running_or_gone() {
    window_manager_running || ! kill -0 "$1" 2>/dev/null
}

# The tray's own window (trayer calls it "panel"); prints its id.
tray_window() {
    local w
    w=$(xdotool search --onlyvisible --name '^panel$' 2>/dev/null | head -n1)
    [ -n "$w" ] && echo "$w"
}

# The first icon in the tray: the first child of trayer's window that is more
# than a placeholder pixel. Prints "x y" of its centre on the screen.
tray_icon_centre() {
    local panel
    panel=$(tray_window) || return 1
    xwininfo -id "$panel" -children 2>/dev/null | awk '
        $1 ~ /^0x/ {
            for (i = 1; i <= NF; i++)
                if ($i ~ /^[0-9]+x[0-9]+\+-?[0-9]+\+-?[0-9]+$/) {
                    split($i, size, /[x+]/)
                    split($(i + 1), at, /\+/)
                    if (size[1] > 4 && size[2] > 4) {
                        print at[2] + int(size[1] / 2), at[3] + int(size[2] / 2)
                        found = 1
                        exit
                    }
                }
        }
        END { exit !found }'
}

# install_program DIR ORVANTA HELPFILE: the program folder a user unpacks
# (the program, its window module beside it, the help file).
install_program() {
    mkdir -p "$1"
    cp "$2" "$1/orvanta"
    cp "$(dirname "$2")/orvanta-window.so" "$1/orvanta-window.so"
    cp "$3" "$1/oVanta.chm"
    # The help's pages, which stand in for it where no program reads it.
    if [ -d "$(dirname "$3")/help" ]; then cp -r "$(dirname "$3")/help" "$1/help"; fi
    APP_DIR=$(cd "$1" && pwd)
}

# register_browser EXEC: a temporary XDG tree whose default web browser is a
# desktop entry with this Exec line.
register_browser() {
    XDG_TREE=$WORK/xdg
    mkdir -p "$XDG_TREE/data/applications" "$XDG_TREE/config" "$XDG_TREE/system" \
        "$XDG_TREE/cache" "$XDG_TREE/runtime" "$WORK/home"
    chmod 700 "$XDG_TREE/runtime"
    cat >"$XDG_TREE/data/applications/e2e-browser.desktop" <<EOF
[Desktop Entry]
Type=Application
Name=End-to-end browser
Exec=$1
MimeType=x-scheme-handler/http;x-scheme-handler/https;text/html;
EOF
    cat >"$XDG_TREE/config/mimeapps.list" <<EOF
[Default Applications]
x-scheme-handler/http=e2e-browser.desktop
x-scheme-handler/https=e2e-browser.desktop
text/html=e2e-browser.desktop
EOF
}

# start_program [VAR=VALUE...]: the program from its own folder, as a user
# starts it; the program reads the XDG tree when it looks for the browser. The
# browsers it starts inherit this environment.
start_program() {
    # The background shell becomes the program (exec), so that PROGRAM_PID
    # is the program's own process and stopping it reaches the program.
    exec_in_program_folder "$@" ./orvanta >"$WORK/orvanta.log" 2>&1 &
    PROGRAM_PID=$!
    STARTED_PIDS+=("$PROGRAM_PID")
}

# in_program_folder [VAR=VALUE...] COMMAND...: runs COMMAND in the program's
# folder with the environment start_program gives the program.
in_program_folder() {
    (exec_in_program_folder "$@")
}

# exec_in_program_folder [VAR=VALUE...] COMMAND...: the same, replacing the
# shell it runs in.
exec_in_program_folder() {
    cd "$APP_DIR" && exec env -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS \
        HOME="$WORK/home" LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb \
        XDG_DATA_HOME="$XDG_TREE/data" XDG_DATA_DIRS="$XDG_TREE/system" \
        XDG_CONFIG_HOME="$XDG_TREE/config" XDG_CONFIG_DIRS="$XDG_TREE/system" \
        XDG_CACHE_HOME="$XDG_TREE/cache" XDG_RUNTIME_DIR="$XDG_TREE/runtime" \
        XDG_CURRENT_DESKTOP= "$@"
}

program_ended() {
    ! kill -0 "$PROGRAM_PID" 2>/dev/null
}

# wait_for_program_end SECONDS: fails unless the program ends with code 0.
wait_for_program_end() {
    wait_for "$1" "the program to end" program_ended
    local rc=0
    wait "$PROGRAM_PID" || rc=$?
    [ "$rc" -eq 0 ] || fail "the program ended with code $rc"
}

MAIN_TITLE='^Orvanta - Find all things with this software\.$'

# Prints the id of the visible window whose title matches.
visible_window() {
    local w
    w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)
    [ -n "$w" ] && echo "$w"
}

map_state() {
    xwininfo -id "$1" 2>/dev/null | awk '/Map State:/ { print $3 }'
}

is_viewable() {
    [ "$(map_state "$1")" = IsViewable ]
}

is_not_viewable() {
    ! is_viewable "$1"
}

# Whether the window manager lists the window among its clients, which is what
# task bars show.
is_managed() {
    xprop -root _NET_CLIENT_LIST 2>/dev/null | tr ',#' '  ' | tr ' ' '\n' |
        grep -qix "$(printf '0x%x' "$1")"
}

is_active() {
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]
}

# window_geometry WINDOW: sets WIN_X WIN_Y WIN_W WIN_H to the window's inside
# on the screen (without the frame the window manager draws).
window_geometry() {
    local info
    info=$(xwininfo -id "$1") || fail "window $1 is gone"
    WIN_X=$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$info")
    WIN_Y=$(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$info")
    WIN_W=$(awk '/^ *Width:/ { print $2 }' <<<"$info")
    WIN_H=$(awk '/^ *Height:/ { print $2 }' <<<"$info")
}

window_size_is() { # WINDOW WIDTH HEIGHT
    window_geometry "$1"
    [ "$WIN_W" -eq "$2" ] && [ "$WIN_H" -eq "$3" ]
}

# resize_window WINDOW WIDTH HEIGHT: as a person drags the border.
resize_window() {
    xdotool windowsize "$1" "$2" "$3"
    wait_for 20 "the window to take the size $2x$3" window_size_is "$@"
}

# click_in WINDOW X Y [xdotool click options...]: clicks at a point given
# inside the window, looking up where the window is now.
click_in() {
    local w=$1 x=$2 y=$3
    shift 3
    window_geometry "$w"
    xdotool mousemove $((WIN_X + x)) $((WIN_Y + y)) click "$@"
}

# Visible windows of the program (menus included), one id a line.
program_windows() {
    xdotool search --onlyvisible --class '^orvanta$' 2>/dev/null | sort || true
}

# new_popup BEFORE: prints the id of a visible program window that is not in
# the list BEFORE (as program_windows printed it) and is larger than an icon.
new_popup() {
    local w
    for w in $(comm -13 <(echo "$1") <(program_windows)); do
        window_geometry "$w"
        if [ "$WIN_W" -gt 40 ] && [ "$WIN_H" -gt 20 ]; then
            echo "$w"
            return 0
        fi
    done
    return 1
}

SHOT_COUNT=0
# screenshot NAME: the whole screen into the shots folder, numbered in order.
screenshot() {
    SHOT_COUNT=$((SHOT_COUNT + 1))
    LAST_SHOT=$SHOTS_DIR/e2e-$TEST_NAME-$(printf '%02d' "$SHOT_COUNT")-$1.png
    import -window root "$LAST_SHOT"
}

# pixel FILE X Y: the colour at a screen point of a screenshot, as "srgb(r,g,b)".
pixel() {
    convert "$1" -format "%[pixel:p{$2,$3}]" info:
}

line_count() {
    if [ -f "$1" ]; then wc -l <"$1"; else echo 0; fi
}

has_lines() {
    [ "$(line_count "$1")" -ge "$2" ]
}

# ini_value FILE SECTION KEY: the value as written in the file, or nothing.
ini_value() {
    awk -v section="[$2]" -v key="$3" '
        /^\[/ { inside = ($0 == section); next }
        inside && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }' "$1"
}

expect_ini() {
    local actual
    actual=$(ini_value "$1" "$2" "$3")
    [ "$actual" = "$4" ] || fail "orvanta.ini [$2] $3 is '$actual', expected '$4'"
}

# The main window's layout, inside the window: the cool bar has the menu bar
# band (2 px margin, 21 px) and the tool band (2 px gap, 39 px, 2 px margin)
# with its buttons 40 px wide from 9 px in; the banner is 19 px; the grid
# panel and the grid have a 1 px frame and a 1 px margin around them.
MENU_BAR_Y=12
SEARCHES_MENU_X=138 # the third item of the menu band, after Options and Type
TOOL_BUTTON_Y=44
tool_button_x() { # BUTTON (0 Pages .. 5 Software)
    echo $((9 + 40 * $1 + 20))
}
GRID_TOP=88 # with the banner shown
GRID_ROW_STEP=51 # rows of 50 px and a 1 px line
# Inside a row, a point of the text column away from the text.
row_y() { # ROW
    echo $((GRID_TOP + GRID_ROW_STEP * $1 + 25))
}
row_sample_y() { # ROW
    echo $((GRID_TOP + GRID_ROW_STEP * $1 + 12))
}
TEXT_X=300
TEXT_SAMPLE_X=480

# row_colour SCREENSHOT WINDOW ROW: the colour of a grid row where it has no text.
row_colour() {
    window_geometry "$2"
    pixel "$1" $((WIN_X + TEXT_SAMPLE_X)) $((WIN_Y + $(row_sample_y "$3")))
}

# rows_shown_selected WINDOW COLOUR FIRST LAST FROM TO: takes a screenshot and
# tells whether, of rows FROM to TO, exactly rows FIRST to LAST have the
# selection's COLOUR.
rows_shown_selected() {
    local w=$1 colour=$2 first=$3 last=$4 r selected shot=$WORK/screen.png
    import -window root "$shot"
    for ((r = $5; r <= $6; r++)); do
        selected=no
        [ "$(row_colour "$shot" "$w" "$r")" = "$colour" ] && selected=yes
        if [ "$r" -ge "$first" ] && [ "$r" -le "$last" ]; then
            [ $selected = yes ] || return 1
        else
            [ $selected = no ] || return 1
        fi
    done
}
