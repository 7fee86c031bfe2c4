#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts with options while Orvanta runs, as from a terminal or a desktop
# shortcut: the request goes to the running window and no second window
# opens. Then two starts at the same moment with none running: one window.
# Checked: the argument lists the registered browser received, the windows on
# the screen, how the second starts ended, the settings file.
#
# Usage: handoverTest.sh ORVANTA HELPFILE RECORDING_BROWSER WORK_DIR SHOTS_DIR
set -euo pipefail
source "$(dirname "$0")/desktop.sh"

[ $# -eq 5 ] || fail "usage: $0 ORVANTA HELPFILE RECORDING_BROWSER WORK_DIR SHOTS_DIR"
ORVANTA=$1 HELP_FILE=$2 RECORDING_BROWSER=$3
begin_test handover "$5"
require_programs Xvfb openbox trayer xdotool xwininfo xprop import convert timeout
new_work_dir "$4"
RECORD=$WORK/browser-starts.jsonl

start_desktop withtray
install_program "$WORK/Orvanta" "$ORVANTA" "$HELP_FILE"
register_browser "\"$RECORDING_BROWSER\" %u"

main_windows() {
    xdotool search --onlyvisible --name "$MAIN_TITLE" 2>/dev/null | wc -l
}

# second_start ARGS...: orvanta ARGS from a terminal, in the program's
# environment; sets SECOND_RC and SECOND_MS, its output in $WORK/second.*
# (the bound of 10 s only ends a start that hangs).
second_start() {
    local began
    began=$(now_ms)
    SECOND_RC=0
    in_program_folder ORVANTA_RECORD="$RECORD" timeout 10 ./orvanta "$@" \
        >"$WORK/second.out" 2>"$WORK/second.err" || SECOND_RC=$?
    SECOND_MS=$(($(now_ms) - began))
    note "orvanta $* ended with $SECOND_RC after $SECOND_MS ms"
}

note "a plain start"
start_program ORVANTA_RECORD="$RECORD"
wait_for 30 "the main window" visible_window "$MAIN_TITLE" >/dev/null
MAIN=$(visible_window "$MAIN_TITLE")
wait_for 30 "the tray icon" tray_icon_centre >/dev/null
screenshot start

second_start --category news --search "storm surge"
[ "$SECOND_RC" -eq 0 ] || fail "the second start ended with $SECOND_RC: $(cat "$WORK/second.err")"
[ "$SECOND_MS" -le 1000 ] || fail "the second start took $SECOND_MS ms to hand over"
wait_for 30 "a browser start for each News service" has_lines "$RECORD" 7
sleep 0.5
screenshot news-searched
[ "$(main_windows)" -eq 1 ] || fail "$(main_windows) main windows after the second start"
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the running program ended"

mapfile -t starts < <(sort "$RECORD")
printf '   %s\n' "${starts[@]}"
mapfile -t expected < <(sort <<'EOT'
["http://news.search.yahoo.com/search/news?c=&p=storm+surge"]
["http://search.abcnews.go.com/query.html?qm=0&ct=0&rq=1&qt=storm+surge"]
["http://news.altavista.com/search?q=storm+surge&nc=0&avkw=tgz"]
["http://msxml.excite.com/_1_4U3TTS2033RNN4Y__info.xcite/dog/results?otmpl=dog/webresults.htm&qkw=storm+surge&qcat=news&start=&ver=12990"]
["http://search.bbc.co.uk/cgi-bin/results.pl?scope=newsifs&tab=news&q=storm+surge&x=11&y=9"]
["http://cnn.looksmart.com/r_search?sites=cnn&qp=&comefrom=izch&isp=zch&key=vemk&search=0&qt=storm+surge"]
["http://search.news.cnet.com/search?version=x&tag=ex.ne.fd.srch.ne&q=storm+surge"]
EOT
)
[ "${starts[*]}" = "${expected[*]}" ] || fail "the browser did not get every News search, once each"

note "a bad argument changes nothing"
second_start --category weather --search
[ "$SECOND_RC" -eq 2 ] || fail "a bad argument ended with $SECOND_RC"
[ "$(cat "$WORK/second.err")" = "orvanta: unknown category 'weather'; use Pages, Images, News, Peoples, MP3, Software or 1 to 6" ] ||
    fail "a bad argument said: $(cat "$WORK/second.err")"
sleep 0.5
[ "$(line_count "$RECORD")" -eq 7 ] || fail "a bad argument started the browser"

note "an import of a missing file fails here, before handing over"
second_start --import "$WORK/missing.xml"
[ "$SECOND_RC" -eq 2 ] || fail "the import of a missing file ended with $SECOND_RC"
[ "$(cat "$WORK/second.err")" = "orvanta: cannot import '$WORK/missing.xml': there is no such file" ] ||
    fail "the import of a missing file said: $(cat "$WORK/second.err")"
second_start -style Fusion
[ "$SECOND_RC" -eq 2 ] || fail "a Qt option ended with $SECOND_RC"
[ "$(cat "$WORK/second.err")" = "orvanta: Qt options are not accepted: -style" ] ||
    fail "a Qt option said: $(cat "$WORK/second.err")"

note "an own service imported from the command line joins the News searches"
cat >"$WORK/tides.xml" <<'EOT'
<?xml version="1.0" encoding="UTF-8"?>
<OpenSearchDescription xmlns="http://a9.com/-/spec/opensearch/1.1/">
 <ShortName>Tides</ShortName>
 <Url type="text/html" template="http://tides.example/search?q={searchTerms}&amp;n={count}"/>
</OpenSearchDescription>
EOT
second_start --category news --import "$WORK/tides.xml"
[ "$SECOND_RC" -eq 0 ] || fail "the import ended with $SECOND_RC: $(cat "$WORK/second.err")"
second_start --search
[ "$SECOND_RC" -eq 0 ] || fail "the search ended with $SECOND_RC: $(cat "$WORK/second.err")"
wait_for 30 "the News searches again, with the imported service" has_lines "$RECORD" 15
# The browsers start at once, so they may write their lines in any order.
[ "$(tail -n 8 "$RECORD" | grep -cxF '["http://tides.example/search?q=storm+surge&n=20"]')" -eq 1 ] ||
    fail "the imported service was not searched once as expected: $(tail -n 8 "$RECORD")"
screenshot imported

note "a browser's Web Data (written by headless Chromium) imported, then searched"
WEB_DATA=$(cd "$(dirname "$0")/../servicefiles/fixtures" && pwd)/chromium-web-data.sqlite
cp "$WEB_DATA" "$WORK/Web Data"
web_data_before=$(stat -c '%Y %s' "$WORK/Web Data"; md5sum <"$WORK/Web Data")
second_start --category software --import "$WORK/Web Data"
[ "$SECOND_RC" -eq 0 ] || fail "the Web Data import ended with $SECOND_RC: $(cat "$WORK/second.err")"
starts_before=$(line_count "$RECORD")
second_start --category software --search "über uns"
[ "$SECOND_RC" -eq 0 ] || fail "the search ended with $SECOND_RC: $(cat "$WORK/second.err")"
searched_with() {
    grep -qxF "$1" "$RECORD"
}
wait_for 30 "DuckDuckGo from Chromium searched" searched_with '["https://duckduckgo.com/?q=%C3%BCber+uns"]'
wait_for 30 "Google from Chromium searched, its {google:} placeholders read" \
    searched_with '["https://www.google.com/search?q=%C3%BCber+uns&ie=UTF-8"]'
[ "$(line_count "$RECORD")" -gt $((starts_before + 2)) ] || fail "the Software searches did not all start"
[ "$(stat -c '%Y %s' "$WORK/Web Data"; md5sum <"$WORK/Web Data")" = "$web_data_before" ] ||
    fail "the browser's Web Data changed"
screenshot web-data-imported

note "minimise to the tray, then orvanta --show"
xdotool windowminimize "$MAIN"
hidden_from_task_bar() {
    is_not_viewable "$MAIN" && ! is_managed "$MAIN"
}
wait_for 20 "the window to leave the screen and the task bar" hidden_from_task_bar
screenshot in-tray
second_start --show
[ "$SECOND_RC" -eq 0 ] || fail "orvanta --show ended with $SECOND_RC: $(cat "$WORK/second.err")"
back_on_screen() {
    is_viewable "$MAIN" && is_managed "$MAIN"
}
wait_for 20 "the window to come back from the tray" back_on_screen
screenshot shown
[ "$(main_windows)" -eq 1 ] || fail "$(main_windows) main windows after orvanta --show"

note "Options, Exit"
exit_through_options_menu

INI=$APP_DIR/orvanta.ini
expect_ini "$INI" Type3 Search1 "storm surge"
expect_ini "$INI" Type3 Default 1
expect_ini "$INI" "Type3 Service 1" Name Tides
expect_ini "$INI" "Type6 Service 1" Name DuckDuckGo
[ -z "$(ls "$XDG_TREE/runtime"/*.socket 2>/dev/null)" ] || fail "the socket outlived the program"

note "two starts at the same moment, none running"
starts_so_far=$(line_count "$RECORD")
in_program_folder ORVANTA_RECORD="$RECORD" ./orvanta --show >"$WORK/first.log" 2>&1 &
first=$!
in_program_folder ORVANTA_RECORD="$RECORD" ./orvanta --show >"$WORK/second.log" 2>&1 &
second=$!
STARTED_PIDS+=("$first" "$second")
wait_for 30 "a main window" visible_window "$MAIN_TITLE" >/dev/null
one_of_them_ended() {
    ! kill -0 "$first" 2>/dev/null || ! kill -0 "$second" 2>/dev/null
}
wait_for 10 "one of the two starts to hand over and end" one_of_them_ended
sleep 1
screenshot two-starts
[ "$(main_windows)" -eq 1 ] || fail "$(main_windows) main windows after two starts"
if kill -0 "$first" 2>/dev/null; then
    PROGRAM_PID=$first ended=$second
else
    PROGRAM_PID=$second ended=$first
fi
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "neither start kept a window"
rc=0
wait "$ended" || rc=$?
[ "$rc" -eq 0 ] || fail "the start that handed over ended with $rc"

MAIN=$(visible_window "$MAIN_TITLE")
exit_through_options_menu
[ "$(line_count "$RECORD")" -eq "$starts_so_far" ] || fail "--show started the browser"

note "passed; screenshots in $SHOTS_DIR/e2e-$TEST_NAME-*.png"
