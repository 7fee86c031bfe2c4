# SPDX-FileCopyrightText: 2026 Orvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end test of the browser choice and its benchmark: a
# real browser (Firefox ESR or Chromium) registered as the desktop's default,
# every host it visits sent to a local web server, and the addresses of the
# thirteen Pages services. Source after desktop.sh.
# shellcheck shell=bash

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

# real_browser_kind firefox|chromium: sets KIND, BROWSER_PROGRAM and WINDOW_CLASS.
real_browser_kind() {
    KIND=$1
    case $KIND in
    firefox) BROWSER_PROGRAM=/usr/bin/firefox-esr WINDOW_CLASS=firefox ;;
    chromium) BROWSER_PROGRAM=/usr/bin/chromium WINDOW_CLASS=chromium ;;
    *) fail "unknown browser $KIND" ;;
    esac
}

# start_web_server REQUEST_LOGGER: the local server every host goes to; sets
# REQUESTS (its log) and PORT.
start_web_server() {
    REQUESTS=$WORK/requests.jsonl
    python3 "$1" "$WORK/port" "$REQUESTS" 2>"$WORK/server.log" &
    STARTED_PIDS+=($!)
    wait_for 30 "the web server" test -s "$WORK/port"
    PORT=$(head -n1 "$WORK/port")
}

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

# start_session_bus: a session bus of the test's own: Firefox hands a second
# start's addresses to the running one through it. Sets BUS.
start_session_bus() {
    dbus-daemon --session --nofork --print-address 3 3>"$WORK/bus" 2>"$WORK/bus.log" &
    STARTED_PIDS+=($!)
    wait_for 30 "the session bus" test -s "$WORK/bus"
    BUS=$(head -n1 "$WORK/bus")
}

# set_up_browser: a profile of its own in $WORK/profile, the browser registered
# as the default (register_browser), and BROWSER_ENV, the environment the
# program and the browser share.
set_up_browser() {
    PROFILE=$WORK/profile
    rm -rf "$PROFILE"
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
}

browser_windows() {
    xdotool search --onlyvisible --class "$WINDOW_CLASS" 2>/dev/null | wc -l
}
has_browser_window() {
    [ "$(browser_windows)" -ge 1 ]
}

# registered_browser_command: sets BROWSER_COMMAND, the registered entry's
# command as words, without its field code.
registered_browser_command() {
    local exec_words
    exec_words=$(awk '/^Exec=/ { sub(/^Exec=/, ""); print }' \
        "$XDG_TREE/data/applications/e2e-browser.desktop")
    eval "BROWSER_COMMAND=(${exec_words% %[uU]})"
}

# start_real_browser: the registered entry's command on a blank page, in a
# process group of its own (noted in BROWSER_PID_FILE, so that it can be
# closed whole); waits for its window and a moment more.
start_real_browser() {
    BROWSER_PID_FILE=$WORK/browser-pids
    registered_browser_command
    (
        exec_in_program_folder "${BROWSER_ENV[@]}" setsid "${BROWSER_COMMAND[@]}" about:blank \
            >"$WORK/browser.log" 2>&1
    ) &
    BROWSER_GROUP=$!
    echo "$BROWSER_GROUP" >>"$BROWSER_PID_FILE"
    wait_for 60 "the browser's window" has_browser_window
    sleep 2
}

browser_closed() {
    ! kill -0 -- "-$BROWSER_GROUP" 2>/dev/null
}

# close_real_browser: asks the browser to end, as the session's end does, and
# waits until it has (and so has written its profile).
close_real_browser() {
    # The browser's own process first: it writes its history and ends its
    # helpers itself. Ended together with them, it may lose what it had not
    # yet written.
    kill -TERM "$BROWSER_GROUP" 2>/dev/null || true
    wait_for 60 "the browser's own process to end" browser_process_ended
    kill -TERM -- "-$BROWSER_GROUP" 2>/dev/null || true
    wait_for 60 "the browser to close" browser_closed
}

browser_process_ended() {
    ! kill -0 "$BROWSER_GROUP" 2>/dev/null
}

# raise_main: the main window above the browser's, as a click on its task-bar
# button brings it.
raise_main() {
    xdotool windowactivate --sync "$MAIN" 2>/dev/null || xdotool windowraise "$MAIN"
    sleep 0.5
}
