#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How searches open with a browser choice, with a real browser already
# running (Firefox ESR or Chromium), every host sent to a local web server.
# With "one new window" chosen, a double click on row 0 of Pages must bring
# the server every service's search address and open exactly one new browser
# window. Then `orvanta --private --search` with another keyword: the server
# gets those addresses too, and the browser's history, read from its profile
# once it has closed, holds the first search's addresses and none of the
# private ones.
#
# Usage: browserWindowTest.sh ORVANTA HELPFILE REQUEST_LOGGER WORK_DIR SHOTS_DIR firefox|chromium
set -euo pipefail
source "$(dirname "$0")/desktop.sh"
source "$(dirname "$0")/realBrowser.sh"

[ $# -eq 6 ] || fail "usage: $0 ORVANTA HELPFILE REQUEST_LOGGER WORK_DIR SHOTS_DIR firefox|chromium"
ORVANTA=$1 HELP_FILE=$2 REQUEST_LOGGER=$3
real_browser_kind "$6"
begin_test "$KIND-window" "$5"
require_programs Xvfb openbox xdotool xwininfo xprop import convert timeout python3 dbus-daemon \
    "$BROWSER_PROGRAM"
new_work_dir "$4"

KEYWORD=tide
PRIVATE_KEYWORD=secretword

note "web server"
start_web_server "$REQUEST_LOGGER"
start_session_bus
start_desktop notray
install_program "$WORK/Orvanta" "$ORVANTA" "$HELP_FILE"
set_up_browser
cat >"$APP_DIR/orvanta.ini" <<INI
[Type1]
Search1=$KEYWORD
Default=1
[Browser]
OneWindow=1
INI

note "the browser, already running"
start_real_browser
WINDOWS_BEFORE=$(browser_windows)
note "$WINDOWS_BEFORE browser window(s)"

start_program "${BROWSER_ENV[@]}"
wait_for 30 "the main window" visible_window "$MAIN_TITLE" >/dev/null
MAIN=$(visible_window "$MAIN_TITLE")
screenshot start

note "a double click on row 0, one new window chosen"
click_in "$MAIN" "$TEXT_X" "$(row_y 0)" --repeat 2 --delay 120 1
wait_for 90 "every Pages address at the web server" received_all "$KEYWORD"
searched=$SECONDS
sleep 2
screenshot one-window
WINDOWS_AFTER=$(browser_windows)
note "$WINDOWS_AFTER browser window(s)"
[ "$WINDOWS_AFTER" -eq $((WINDOWS_BEFORE + 1)) ] ||
    fail "the search opened $((WINDOWS_AFTER - WINDOWS_BEFORE)) browser windows, expected one"

note "orvanta --private --search $PRIVATE_KEYWORD"
in_program_folder "${BROWSER_ENV[@]}" timeout 10 ./orvanta --private --category pages \
    --search "$PRIVATE_KEYWORD" >"$WORK/private.out" 2>&1 || fail "the private start failed"
wait_for 90 "every private address at the web server" received_all "$PRIVATE_KEYWORD"
sleep 2
screenshot private

# A browser writes its history some seconds after a visit (Chromium every
# ten); ended sooner under load, it may not have written the normal search,
# and the check below could not see a leak.
while [ $((SECONDS - searched)) -lt 12 ]; do sleep 1; done
note "Options, Exit; the browser closes"
raise_main
exit_through_options_menu
close_real_browser

note "the browser's history"
if [ "$KIND" = firefox ]; then
    HISTORY=$PROFILE/places.sqlite QUERY='SELECT url FROM moz_places'
else
    HISTORY=$PROFILE/Default/History QUERY='SELECT url FROM urls'
fi
[ -f "$HISTORY" ] || fail "no history in the profile ($HISTORY)"
python3 - "$HISTORY" "$QUERY" >"$WORK/history.txt" <<'PY'
import sqlite3, sys
db = sqlite3.connect("file:" + sys.argv[1] + "?mode=ro", uri=True)
for (url,) in db.execute(sys.argv[2]):
    print(url)
PY
kept=$(grep -c "$KEYWORD" "$WORK/history.txt" || true)
leaked=$(grep -c "$PRIVATE_KEYWORD" "$WORK/history.txt" || true)
note "history: $kept addresses of the normal search, $leaked of the private one"
[ "$kept" -ge 1 ] || fail "the normal search left no history: the check could not see a leak"
[ "$leaked" -eq 0 ] || fail "the private search left $leaked addresses in the history"

note "passed; screenshots in $SHOTS_DIR/e2e-$TEST_NAME-*.png"
