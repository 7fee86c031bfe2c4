#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
# One new window against one start per service, with real browsers already
# running (Firefox ESR, Chromium) on a virtual desktop, every host sent to a
# local web server: the time from the double click on row 0 of Pages until
# the server has received all thirteen search addresses. The two ways take
# turns in the same run, each round with a fresh profile and a browser
# started anew; medians of the rounds, and their ratio. A third turn gives
# the browser the same addresses in one start without Orvanta: what the
# browser itself takes to open them bounds what one window can gain.
#
# Usage: browserWindowBench.sh ORVANTA HELPFILE REQUEST_LOGGER WORK_DIR [ROUNDS]
set -euo pipefail
E2E=$(cd "$(dirname "$0")/../tests/e2e" && pwd)
source "$E2E/desktop.sh"
source "$E2E/realBrowser.sh"

[ $# -ge 4 ] || fail "usage: $0 ORVANTA HELPFILE REQUEST_LOGGER WORK_DIR [ROUNDS]"
ORVANTA=$1 HELP_FILE=$2 REQUEST_LOGGER=$3 ROUNDS=${5:-3}
TEST_NAME=browser-window-bench SHOTS_DIR=$4
for p in Xvfb openbox xdotool dbus-daemon python3; do
    command -v "$p" >/dev/null || { echo "browser window bench: $p is not installed, skipped"; exit 0; }
done
new_work_dir "$4"
# Browsers started are ended with the run, however it ends.
BROWSER_PID_FILE=$WORK/browser-pids

start_web_server "$REQUEST_LOGGER"
start_session_bus
start_desktop notray
install_program "$WORK/Orvanta" "$ORVANTA" "$HELP_FILE"

# time_until_all_arrived KEYWORD BEGAN: waits until the server has had every
# address of KEYWORD; sets ELAPSED to the milliseconds since BEGAN.
time_until_all_arrived() {
    while ! received_all "$1"; do
        [ $(($(now_ms) - $2)) -lt 180000 ] || fail "the addresses of '$1' did not all arrive"
        sleep 0.05
    done
    ELAPSED=$(($(now_ms) - $2))
}

# time_search KEYWORD ONE_WINDOW: a browser started and settled, the program
# started with the keyword in use, then the double click; sets ELAPSED to the
# milliseconds until every address has reached the server.
time_search() {
    local began
    set_up_browser
    cat >"$APP_DIR/orvanta.ini" <<INI
[Type1]
Search1=$1
Default=1
[Browser]
OneWindow=$2
INI
    start_real_browser
    start_program "${BROWSER_ENV[@]}"
    wait_for 30 "the main window" visible_window "$MAIN_TITLE" >/dev/null
    MAIN=$(visible_window "$MAIN_TITLE")
    sleep 1
    began=$(now_ms)
    click_in "$MAIN" "$TEXT_X" "$(row_y 0)" --repeat 2 --delay 120 1
    time_until_all_arrived "$1" "$began"
    raise_main
    exit_through_options_menu
    close_real_browser
}

# time_browser_alone KEYWORD: the ceiling of any launcher, with no Orvanta:
# the settled browser given the thirteen addresses in one start of its
# registered command, with the new-window option Orvanta gives its family
# (Chromium's --new-window; Firefox opens several addresses in a new window
# by itself); sets ELAPSED to the milliseconds from that start until every
# address has reached the server.
time_browser_alone() {
    local began addresses_now options=()
    set_up_browser
    start_real_browser
    [ "$KIND" = chromium ] && options=(--new-window)
    mapfile -t addresses_now < <(addresses "$1")
    began=$(now_ms)
    (
        exec_in_program_folder "${BROWSER_ENV[@]}" "${BROWSER_COMMAND[@]}" "${options[@]}" \
            "${addresses_now[@]}" >/dev/null 2>&1
    ) &
    time_until_all_arrived "$1" "$began"
    close_real_browser
}

median() {
    printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

for kind in firefox chromium; do
    real_browser_kind "$kind"
    if [ ! -x "$BROWSER_PROGRAM" ]; then
        echo "$kind: $BROWSER_PROGRAM is not installed, skipped"
        continue
    fi
    each=() one=() alone=()
    for round in $(seq "$ROUNDS"); do
        time_search "each$kind$round" 0
        each+=("$ELAPSED")
        time_search "one$kind$round" 1
        one+=("$ELAPSED")
        time_browser_alone "alone$kind$round"
        alone+=("$ELAPSED")
        note "$kind round $round: one start per service ${each[-1]} ms, one window ${one[-1]} ms," \
            "the browser alone ${alone[-1]} ms"
    done
    each_ms=$(median "${each[@]}") one_ms=$(median "${one[@]}") alone_ms=$(median "${alone[@]}")
    printf '%s, median of %d rounds, double click on row 0 of Pages until 13 addresses arrived:\n' \
        "$kind" "$ROUNDS"
    printf '  one start per service: %6d ms\n' "$each_ms"
    printf '  one new window:        %6d ms   %.1fx faster (goal >= 2x)\n' "$one_ms" \
        "$(awk -v a="$each_ms" -v b="$one_ms" 'BEGIN { print a / b }')"
    printf '  the browser alone:     %6d ms   %.1fx, the most one start can gain (no double click)\n' \
        "$alone_ms" "$(awk -v a="$each_ms" -v b="$alone_ms" 'BEGIN { print a / b }')"
done
