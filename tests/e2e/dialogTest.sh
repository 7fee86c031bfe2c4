#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Requests handed over while a dialog is open, as from a terminal or a script
# while the user types: they wait for the dialog, which comes to the front,
# and are acted on when it closes; what the user typed goes where the dialog
# was opened. Then a script's flood of imports without a category behind the
# first one's question: one question at a time, memory stays put, and SIGTERM
# still saves and ends the program. Checked: the argument lists the
# registered browser received, the windows on the screen, the program's
# memory, how it ended, the settings file.
#
# Usage: dialogTest.sh ORVANTA HELPFILE RECORDING_BROWSER WORK_DIR SHOTS_DIR
set -euo pipefail
source "$(dirname "$0")/desktop.sh"

[ $# -eq 5 ] || fail "usage: $0 ORVANTA HELPFILE RECORDING_BROWSER WORK_DIR SHOTS_DIR"
ORVANTA=$1 HELP_FILE=$2 RECORDING_BROWSER=$3
begin_test dialog "$5"
require_programs Xvfb openbox trayer xdotool xwininfo xprop xmessage import convert timeout
new_work_dir "$4"
RECORD=$WORK/browser-starts.jsonl

start_desktop withtray
install_program "$WORK/Orvanta" "$ORVANTA" "$HELP_FILE"
register_browser "\"$RECORDING_BROWSER\" %u"

# another_start ARGS...: orvanta ARGS from a terminal, in the program's
# environment; fails the test unless it hands over and ends with 0.
another_start() {
    local rc=0
    in_program_folder ORVANTA_RECORD="$RECORD" timeout 10 ./orvanta "$@" \
        >"$WORK/another.out" 2>"$WORK/another.err" || rc=$?
    [ "$rc" -eq 0 ] || fail "orvanta $* ended with $rc: $(cat "$WORK/another.err")"
}

# The import's question is titled for what it does.
QUESTION_TITLE='^Import Services?$'
questions_shown() {
    xdotool search --onlyvisible --name "$QUESTION_TITLE" 2>/dev/null | wc -l
}
rss_kib() {
    awk '/^VmRSS:/ { print $2 }' "/proc/$PROGRAM_PID/status"
}

start_program ORVANTA_RECORD="$RECORD"
wait_for 30 "the main window" visible_window "$MAIN_TITLE" >/dev/null
MAIN=$(visible_window "$MAIN_TITLE")
wait_for 30 "the tray icon" tray_icon_centre >/dev/null
screenshot start

note "Searches, New Keyword: the dialog opens on Pages"
before=$(program_windows)
click_in "$MAIN" "$SEARCHES_MENU_X" "$MENU_BAR_Y" 1
wait_for 20 "the Searches menu" new_popup "$before" >/dev/null
menu=$(new_popup "$before")
# "&New Keyword" is the first item.
click_in "$menu" 40 10 1
wait_for 20 "the new-keyword dialog" visible_window '^Enter new keyword$' >/dev/null
dialog=$(visible_window '^Enter new keyword$')
click_in "$dialog" 110 50 1
xdotool type --delay 40 'tide'
screenshot dialog-open

note "another window comes over it"
xmessage -geometry 600x300+100+100 "another program's window" &
STARTED_PIDS+=($!)
wait_for 20 "the other window" visible_window '^xmessage$' >/dev/null
other=$(visible_window '^xmessage$')
xdotool windowactivate "$other" 2>/dev/null || true
wait_for 20 "the other window to be active" is_active "$other"
screenshot other-window

note "orvanta --category news --search \"storm surge\" while the dialog is open"
another_start --category news --search "storm surge"
wait_for 20 "the dialog to come to the front" is_active "$dialog"
# Long enough for a request that did not wait to start its searches.
sleep 2
screenshot request-waits
[ "$(line_count "$RECORD")" -eq 0 ] || fail "the request was acted on under the dialog: $(cat "$RECORD")"
is_viewable "$dialog" || fail "the dialog closed"

note "the rest of the keyword, Return"
xdotool type --delay 40 ' tables'
xdotool key Return
wait_for 20 "the dialog to close" is_not_viewable "$dialog"
wait_for 30 "a browser start for each News service" has_lines "$RECORD" 7
sleep 0.5
screenshot news-searched
[ "$(line_count "$RECORD")" -eq 7 ] || fail "expected 7 browser starts, got $(line_count "$RECORD")"
grep -q 'storm+surge' "$RECORD" || fail "the News searches do not carry the request's keyword"
! grep -q 'tide' "$RECORD" || fail "the keyword typed in the dialog was searched"

note "an import without a category asks for one"
for i in $(seq 0 9); do
    cat >"$WORK/engine$i.xml" <<EOT
<?xml version="1.0" encoding="UTF-8"?>
<OpenSearchDescription xmlns="http://a9.com/-/spec/opensearch/1.1/">
 <ShortName>Engine $i</ShortName>
 <Url type="text/html" template="http://e$i.example/search?q={searchTerms}"/>
</OpenSearchDescription>
EOT
done
another_start --import "$WORK/engine0.xml"
# The question is the active window, with its title.
question_active() {
    local w
    w=$(xdotool getactivewindow 2>/dev/null) &&
        xdotool getwindowname "$w" 2>/dev/null | grep -Eq "$QUESTION_TITLE"
}
wait_for 20 "the import's question" question_active
question=$(xdotool getactivewindow)
screenshot question
rss_before=$(rss_kib)

FLOOD=200
note "a script imports $FLOOD more, one start at a time"
for i in $(seq 1 "$FLOOD"); do
    another_start --import "$WORK/engine$((i % 10)).xml"
done
sleep 1
screenshot flood
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended under the flood"
[ "$(questions_shown)" -eq 1 ] || fail "$(questions_shown) questions open at once"
rss_after=$(rss_kib)
note "memory $rss_before KiB before the flood, $rss_after KiB after"
[ $((rss_after - rss_before)) -lt 8192 ] || fail "the flood took $((rss_after - rss_before)) KiB"

note "Escape: the first import is cancelled; the files that waited ask once"
xdotool key Escape
wait_for 20 "the first question to close" is_not_viewable "$question"
wait_for 20 "the question of the files that waited" question_active
sleep 1
screenshot second-question
[ "$(questions_shown)" -eq 1 ] || fail "$(questions_shown) questions open at once"

note "SIGTERM while it is open"
kill -TERM "$PROGRAM_PID"
wait_for_program_end 20
screenshot ended

INI=$APP_DIR/orvanta.ini
expect_ini "$INI" Type1 Search1 "tide tables"
expect_ini "$INI" Type1 Default 1
expect_ini "$INI" Type3 Search1 "storm surge"
expect_ini "$INI" Type3 Default 1
! grep -q 'Service' "$INI" || fail "an import that was never answered added a service"
[ "$(line_count "$RECORD")" -eq 7 ] || fail "the flood started the browser"

note "passed; screenshots in $SHOTS_DIR/e2e-$TEST_NAME-*.png"
