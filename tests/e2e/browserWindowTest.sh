#!/usr/bin/env bash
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

[ $# -eq 6 ] || fail "usage: $0 ORVANTA HELPFILE REQUEST_LOGGER WORK_DIR SHOTS_DIR firefox|chromium"
ORVANTA=$1 HELP_FILE=$2 REQUEST_LOGGER=$3 KIND=$6
begin_test "$KIND-window" "$5"
case $KIND in
firefox) BROWSER_PROGRAM=/usr/bin/firefox-esr WINDOW_CLASS=firefox ;;
chromium) BROWSER_PROGRAM=/usr/bin/chromium WINDOW_CLASS=chromium ;;
*) fail "unknown browser $KIND" ;;
esac
require_programs Xvfb openbox xdotool xwininfo xprop import convert timeout python3 dbus-daemon \
    "$BROWSER_PROGRAM"
new_work_dir "$4"

KEYWORD=tide
PRIVATE_KEYWORD=secretword
# Pages, rows 1 to 13: each service's search address.
PAGES_TEMPLATES=(
    'http://search.yahoo.com/bin/search?p=SEARCH_WORD'
    'http://google.yahoo.com/bin/query?p=SEARCH_WORD&hc=0&hs=1'
    'http://www.overture.com/d/search/p/go/?Partner=go_home&Keywords=SEARCH_WORD'
    'http://search.altavista.com/sites/search/web?q=SEARCH_WORD&pg=q&avkw=tgz&kl=XX'
    'http://s.teoma.com/search?q=SEARCH_WORD'
    'http://msxml.excite.com/_1_4U3TTS2033RNN4Y__info.xcite/dog/results?otmpl=dog/webresults.htm&qkw=SEARCH_WORD&qcat=web&start=&ver=12990'
    'http://search.msn.com/results.asp?RS=CHECKED&FORM=MSNH&v=1&q=SEARCH_WORD'
    'http://www.alltheweb.com/search?cat=web&cs=utf-8&l=any&q=SEARCH_WORD'
    'http://www.hotbot.com/?query=SEARCH_WORD&cobrand=&matchmode=all&datedelta=0&language=any&recordcount=10&descriptiontype=2&modsign1=MC&dateoption=within&placeselection=georegion'
    'http://search.lycos.com/default.asp?lpv=1&loc=searchhp&tab=web&query=SEARCH_WORD'
    'http://msxml.webcrawler.com/info.wbcrwl/dog/results?otmpl=dog/webresults.htm&qkw=SEARCH_WORD&qcat=web&qk=20&start=&ver=29939'
    'http://search.inktomi.com/query.html?qt=SEARCH_WORD'
    'http://search.euroseek.com/search/search.cgi?lang=lang_en&country=world&string=SEARCH_WORD'
)
# addresses KEYWORD: the thirteen addresses, one a line.
addresses() {
    local t
    for t in "${PAGES_TEMPLATES[@]}"; do echo "${t/SEARCH_WORD/$1}"; done
}

note "web server"
REQUESTS=$WORK/requests.jsonl
python3 "$REQUEST_LOGGER" "$WORK/port" "$REQUESTS" 2>"$WORK/server.log" &
STARTED_PIDS+=($!)
wait_for 30 "the web server" test -s "$WORK/port"
PORT=$(head -n1 "$WORK/port")

# received KEYWORD: how many of that keyword's addresses the server has had.
received() {
    python3 - "$REQUESTS" "$1" <<'PY' "$(addresses "$1")"
import json, sys
log, wanted = sys.argv[1], set(sys.argv[3].splitlines())
got = set()
try:
    for line in open(log, encoding="utf-8"):
        r = json.loads(line)
        got.add("http://" + r["host"] + r["path"])
except FileNotFoundError:
    pass
print(len(wanted & got))
PY
}
received_all() {
    [ "$(received "$1")" -eq ${#PAGES_TEMPLATES[@]} ]
}

# A session bus of the test's own: Firefox hands a second start's addresses
# to the running one through it.
dbus-daemon --session --nofork --print-address 3 3>"$WORK/bus" 2>"$WORK/bus.log" &
STARTED_PIDS+=($!)
wait_for 30 "the session bus" test -s "$WORK/bus"
BUS=$(head -n1 "$WORK/bus")

start_desktop notray
install_program "$WORK/Orvanta" "$ORVANTA" "$HELP_FILE"
PROFILE=$WORK/profile
mkdir -p "$PROFILE"
if [ "$KIND" = firefox ]; then
    # The profile is the home folder's default; every host goes through the
    # local server as a proxy. No https of its own accord, no first-run pages.
    mkdir -p "$WORK/home/.mozilla/firefox"
    printf '[Profile0]\nName=e2e\nIsRelative=0\nPath=%s\nDefault=1\n\n[General]\nStartWithLastProfile=1\nVersion=2\n' \
        "$PROFILE" >"$WORK/home/.mozilla/firefox/profiles.ini"
    cat >"$PROFILE/user.js" <<EOP
user_pref("network.proxy.type", 1);
user_pref("network.proxy.http", "127.0.0.1");
user_pref("network.proxy.http_port", $PORT);
user_pref("network.proxy.allow_hijacking_localhost", true);
user_pref("network.stricttransportsecurity.preloadlist", false);
user_pref("dom.security.https_first", false);
user_pref("dom.security.https_first_pbm", false);
user_pref("dom.security.https_first_schemeless", false);
user_pref("browser.fixup.fallback-to-https", false);
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("browser.startup.page", 0);
user_pref("browser.aboutwelcome.enabled", false);
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("network.captive-portal-service.enabled", false);
user_pref("network.connectivity-service.enabled", false);
user_pref("app.normandy.enabled", false);
user_pref("browser.safebrowsing.malware.enabled", false);
user_pref("browser.safebrowsing.phishing.enabled", false);
user_pref("browser.tabs.warnOnClose", false);
user_pref("browser.warnOnQuit", false);
user_pref("browser.sessionstore.resume_from_crash", false);
EOP
    register_browser "$BROWSER_PROGRAM %u"
else
    register_browser "$BROWSER_PROGRAM --no-sandbox --disable-gpu --disable-quic --no-first-run \
--no-default-browser-check --disable-background-networking --disable-component-update --disable-sync \
--disable-features=NetworkTimeServiceQuerying,HttpsUpgrades,HttpsFirstModeIncognito,HttpsFirstBalancedModeAutoEnable \
--ignore-certificate-errors \
--user-data-dir=$PROFILE \
\"--host-resolver-rules=MAP * 127.0.0.1:$PORT\" %U"
fi
BROWSER_ENV=(DBUS_SESSION_BUS_ADDRESS="$BUS" MOZ_LEGACY_PROFILES=1)

cat >"$APP_DIR/orvanta.ini" <<INI
[Type1]
Search1=$KEYWORD
Default=1
[Browser]
OneWindow=1
INI

browser_windows() {
    xdotool search --onlyvisible --class "$WINDOW_CLASS" 2>/dev/null | wc -l
}
has_browser_window() {
    [ "$(browser_windows)" -ge 1 ]
}
# raise_main: the main window above the browser's, as a click on its task-bar
# button brings it.
raise_main() {
    xdotool windowactivate --sync "$MAIN" 2>/dev/null || xdotool windowraise "$MAIN"
    sleep 0.5
}

note "the browser, already running"
BROWSER_PID_FILE=$WORK/browser-pids
# The registered entry's command, without its field code, on a blank page; in
# a process group of its own, so that the test can close it whole.
start_browser() {
    local exec_words
    exec_words=$(awk '/^Exec=/ { sub(/^Exec=/, ""); print }' \
        "$XDG_TREE/data/applications/e2e-browser.desktop")
    eval "set -- ${exec_words% %[uU]} about:blank"
    exec_in_program_folder "${BROWSER_ENV[@]}" setsid "$@" >"$WORK/browser.log" 2>&1
}
start_browser &
echo $! >>"$BROWSER_PID_FILE"
wait_for 60 "the browser's window" has_browser_window
sleep 2
WINDOWS_BEFORE=$(browser_windows)
note "$WINDOWS_BEFORE browser window(s)"

start_program "${BROWSER_ENV[@]}"
wait_for 30 "the main window" visible_window "$MAIN_TITLE" >/dev/null
MAIN=$(visible_window "$MAIN_TITLE")
screenshot start

note "a double click on row 0, one new window chosen"
click_in "$MAIN" "$TEXT_X" "$(row_y 0)" --repeat 2 --delay 120 1
wait_for 90 "every Pages address at the web server" received_all "$KEYWORD"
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

note "Options, Exit; the browser closes"
raise_main
exit_through_options_menu
browser_closed() {
    ! kill -0 -- "-$(head -n1 "$BROWSER_PID_FILE")" 2>/dev/null
}
kill -TERM -- "-$(head -n1 "$BROWSER_PID_FILE")" 2>/dev/null || true
wait_for 60 "the browser to close" browser_closed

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
