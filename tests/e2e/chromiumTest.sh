#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A search with a real browser: headless Chromium registered as the default
# browser, every host mapped to a local web server. A keyword with blanks,
# symbols and a non-ASCII letter is in use for Pages; a double click on one
# row must bring the server exactly one request, on that row's search host,
# with the keyword encoded in the row's search address.
#
# Usage: chromiumTest.sh ORVANTA HELPFILE REQUEST_LOGGER WORK_DIR SHOTS_DIR
set -euo pipefail
source "$(dirname "$0")/desktop.sh"

[ $# -eq 5 ] || fail "usage: $0 ORVANTA HELPFILE REQUEST_LOGGER WORK_DIR SHOTS_DIR"
ORVANTA=$1 HELP_FILE=$2 REQUEST_LOGGER=$3
begin_test chromium "$5"
require_programs Xvfb openbox xdotool xwininfo xprop import convert chromium timeout python3
new_work_dir "$4"

KEYWORD='tide & "tables" 100%+ café'
# UTF-8; letters, digits and - . _ ~ as they are; a blank as "+"; every other byte %XX.
ENCODED='tide+%26+%22tables%22+100%25%2B+caf%C3%A9'
# Pages row 8, AllTheWeb, searches on the host its row shows.
ROW=8
EXPECTED_HOST=www.alltheweb.com
EXPECTED_PATH="/search?cat=web&cs=utf-8&l=any&q=$ENCODED"

note "web server"
REQUESTS=$WORK/requests.jsonl
python3 "$REQUEST_LOGGER" "$WORK/port" "$REQUESTS" 2>"$WORK/server.log" &
STARTED_PIDS+=($!)
wait_for 30 "the web server" test -s "$WORK/port"
PORT=$(head -n1 "$WORK/port")

# The registered browser: a script that starts headless Chromium on what it
# is given, with a profile of its own, and notes its process group so that the
# test can end it (the program starts browsers detached).
BROWSER_PID_FILE=$WORK/browser-pids
BROWSER=$WORK/headless-chromium
cat >"$BROWSER" <<EOF
#!/usr/bin/env bash
echo \$\$ >>"$BROWSER_PID_FILE"
printf '%s\n' "\$@" >"$WORK/browser-args-\$\$.txt"
exec timeout 90 chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \\
    --disable-background-networking --disable-component-update --disable-sync \\
    --disable-features=NetworkTimeServiceQuerying --user-data-dir="$WORK/profile-\$\$" \\
    --host-resolver-rules="MAP * 127.0.0.1:$PORT" --dump-dom "\$@" \\
    >"$WORK/page-\$\$.html" 2>"$WORK/chromium-\$\$.log"
EOF
chmod +x "$BROWSER"

start_desktop notray
install_program "$WORK/Orvanta" "$ORVANTA" "$HELP_FILE"
cat >"$APP_DIR/orvanta.ini" <<EOF
[Type1]
Search1=$KEYWORD
Default=1
EOF
register_browser "\"$BROWSER\" %u"
start_program

wait_for 30 "the main window" visible_window "$MAIN_TITLE" >/dev/null
MAIN=$(visible_window "$MAIN_TITLE")
# Taller, so that row 8 shows.
resize_window "$MAIN" 542 600
screenshot start
selected_colour=$(row_colour "$LAST_SHOT" "$MAIN" 0)
[ "$(row_colour "$LAST_SHOT" "$MAIN" 1)" != "$selected_colour" ] ||
    fail "rows 0 and 1 look alike: no selection to see"

note "row $ROW, then a double click on it"
click_in "$MAIN" "$TEXT_X" "$(row_y $ROW)" 1
wait_for 20 "row $ROW alone to show selected" \
    rows_shown_selected "$MAIN" "$selected_colour" $ROW $ROW 0 $ROW
screenshot row-selected
click_in "$MAIN" "$TEXT_X" "$(row_y $ROW)" --repeat 2 --delay 120 1

note "waiting for the request"
wait_for 90 "a request at the web server" has_lines "$REQUESTS" 1
browsers_ended() {
    local pid
    while read -r pid; do
        ! kill -0 "$pid" 2>/dev/null || return 1
    done <"$BROWSER_PID_FILE"
}
wait_for 120 "the browser to finish" browsers_ended
note "browser finished"
screenshot searched

note "Options, Exit"
exit_through_options_menu

note "checks"
[ "$(line_count "$BROWSER_PID_FILE")" -eq 1 ] ||
    fail "expected one browser start, got $(line_count "$BROWSER_PID_FILE")"
mapfile -t args <"$(ls "$WORK"/browser-args-*.txt)"
printf '   browser argument: %s\n' "${args[@]}"
[ ${#args[@]} -eq 1 ] || fail "the browser got ${#args[@]} arguments, expected one address"
[ "${args[0]}" = "http://$EXPECTED_HOST$EXPECTED_PATH" ] || fail "the browser got ${args[0]}"

mapfile -t requests <"$REQUESTS"
printf '   request: %s\n' "${requests[@]}"
[ ${#requests[@]} -eq 1 ] || fail "expected exactly one request, got ${#requests[@]}"
expected=$(python3 -c 'import json, sys; print(json.dumps({"host": sys.argv[1], "path": sys.argv[2]}))' \
    "$EXPECTED_HOST" "$EXPECTED_PATH")
[ "${requests[0]}" = "$expected" ] || fail "the request was ${requests[0]}, expected $expected"
grep -q orvanta-e2e-results "$WORK"/page-*.html || fail "the browser did not show the server's page"

# The keyword is stored as typed; only the address carries it encoded.
INI=$APP_DIR/orvanta.ini
expect_ini "$INI" Type1 Search1 "$KEYWORD"
expect_ini "$INI" Type1 Default 1

note "passed; screenshots in $SHOTS_DIR/e2e-$TEST_NAME-*.png"
