#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop's search as GNOME Shell and KRunner use it: Orvanta installed
# with `cmake --install` into a prefix of its own, a session bus of its own
# whose service folders are that prefix's (so the bus itself starts the
# service from the installed .service file), the methods called as the
# desktop calls them (gdbus), and a recording browser as the default one.
# Checked: what the registration files name is what the service serves, the
# argument lists the browser received, that queries start nothing and write
# nothing, the settings file after activation, and a German session answered
# in German without the window's libraries.
#
# Usage: desktopSearchTest.sh BUILD_DIR RECORDING_BROWSER QUERY_FLOOD WORK_DIR SHOTS_DIR
set -euo pipefail
source "$(dirname "$0")/../e2e/desktop.sh"

[ $# -eq 5 ] || fail "usage: $0 BUILD_DIR RECORDING_BROWSER QUERY_FLOOD WORK_DIR SHOTS_DIR"
BUILD=$1 RECORDING_BROWSER=$2 QUERY_FLOOD=$3
begin_test desktopsearch "$5"
require_programs Xvfb openbox xdotool xwininfo xprop import dbus-daemon gdbus timeout
new_work_dir "$4"
RECORD=$WORK/browser-starts.jsonl
PREFIX=$WORK/prefix

note "cmake --install into $PREFIX"
cmake --install "$BUILD" --prefix "$PREFIX" >"$WORK/install.log" 2>&1 ||
    fail "cmake --install failed: $(tail -n 5 "$WORK/install.log")"
APP_DIR=$PREFIX/lib/orvanta
start_desktop bare
register_browser "\"$RECORDING_BROWSER\" %u"

# The registration files, read back.
key_of() { # FILE KEY
    sed -n "s/^$2=//p" "$1" | head -n1
}
SERVICE_FILES=("$PREFIX"/share/dbus-1/services/*.service)
[ ${#SERVICE_FILES[@]} -eq 1 ] || fail "expected one D-Bus service file, found ${SERVICE_FILES[*]}"
SERVICE_FILE=${SERVICE_FILES[0]}
PROVIDER_FILE=$PREFIX/share/gnome-shell/search-providers/example.orvanta.Orvanta.search-provider.ini
RUNNER_FILE=$PREFIX/share/krunner/dbusplugins/example.orvanta.Orvanta.desktop
for f in "$PROVIDER_FILE" "$RUNNER_FILE"; do
    [ -f "$f" ] || fail "not installed: $f"
done
BUS_NAME=$(key_of "$SERVICE_FILE" Name)
EXEC=$(key_of "$SERVICE_FILE" Exec)
[ "$(basename "$SERVICE_FILE")" = "$BUS_NAME.service" ] || fail "the service file is not named after $BUS_NAME"
[ "$EXEC" = "$APP_DIR/orvanta-search-provider" ] || fail "the service file starts '$EXEC'"
[ -x "$EXEC" ] || fail "$EXEC is not an installed program"
[ "$(grep -v -e "^#" -e "^$" "$PROVIDER_FILE" | head -n1)" = "[Shell Search Provider]" ] || fail "the search-provider file has no [Shell Search Provider] group"
[ "$(key_of "$PROVIDER_FILE" BusName)" = "$BUS_NAME" ] || fail "GNOME Shell would ask another bus name"
[ "$(key_of "$PROVIDER_FILE" Version)" = 2 ] || fail "the search-provider file is not version 2"
DESKTOP_ID=$(key_of "$PROVIDER_FILE" DesktopId)
[ -f "$PREFIX/share/applications/$DESKTOP_ID" ] || fail "DesktopId $DESKTOP_ID names no installed menu entry"
PROVIDER_PATH=$(key_of "$PROVIDER_FILE" ObjectPath)
[ "$(grep -v -e "^#" -e "^$" "$RUNNER_FILE" | head -n1)" = "[Desktop Entry]" ] || fail "the runner file has no [Desktop Entry] group"
[ "$(key_of "$RUNNER_FILE" X-Plasma-API)" = DBus ] || fail "the runner file is not a D-Bus runner"
[ "$(key_of "$RUNNER_FILE" X-Plasma-DBusRunner-Service)" = "$BUS_NAME" ] || fail "KRunner would ask another bus name"
RUNNER_PATH=$(key_of "$RUNNER_FILE" X-Plasma-DBusRunner-Path)
[ -n "$PROVIDER_PATH" ] && [ -n "$RUNNER_PATH" ] && [ "$PROVIDER_PATH" != "$RUNNER_PATH" ] ||
    fail "object paths '$PROVIDER_PATH' and '$RUNNER_PATH'"

note "a session bus of its own, with the prefix's services"
BUS_ADDRESS=unix:path=$WORK/bus
BUS_ENVIRONMENT=(DBUS_SESSION_BUS_ADDRESS="$BUS_ADDRESS" ORVANTA_RECORD="$RECORD"
    XDG_DATA_DIRS="$PREFIX/share:$XDG_TREE/system")
with_bus() {
    in_program_folder "${BUS_ENVIRONMENT[@]}" "$@"
}
# The bus, and so every service it starts, has the program's environment.
# The background shell becomes the bus (exec), so that stopping it reaches it.
exec_in_program_folder "${BUS_ENVIRONMENT[@]}" dbus-daemon --session --nofork \
    --address="$BUS_ADDRESS" >"$WORK/dbus.log" 2>&1 &
STARTED_PIDS+=($!)
bus_answers() {
    with_bus gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.ListNames >/dev/null 2>&1
}
wait_for 20 "the session bus" bus_answers

call() { # OBJECT_PATH INTERFACE.METHOD ARGS...
    local path=$1 method=$2
    shift 2
    with_bus timeout 20 gdbus call --session --dest "$BUS_NAME" --object-path "$path" \
        --method "$method" "$@"
}
gnome() { call "$PROVIDER_PATH" "org.gnome.Shell.SearchProvider2.$@"; }
krunner() { call "$RUNNER_PATH" "org.kde.krunner1.$@"; }
service_pid() {
    with_bus gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.GetConnectionUnixProcessID "$BUS_NAME" 2>/dev/null |
        sed -n 's/^(uint32 \([0-9]*\),)$/\1/p'
}
service_running() { [ -n "$(service_pid)" ]; }

[ -z "$(service_pid)" ] || fail "the service runs before anything asked for it"
note "the first query starts the service"
answer=$(gnome GetInitialResultSet "['news', 'storm', 'surge']")
[ "$answer" = "(['3::storm surge'],)" ] || fail "GetInitialResultSet answered $answer"
SERVICE_PID=$(service_pid)
[ -n "$SERVICE_PID" ] || fail "no service owns $BUS_NAME"
STARTED_PIDS+=("$SERVICE_PID")
[ "$(readlink "/proc/$SERVICE_PID/exe")" = "$EXEC" ] || fail "the bus started $(readlink "/proc/$SERVICE_PID/exe")"
if grep -E 'libQt6(Gui|Widgets)|libfontconfig|libxcb\.' "/proc/$SERVICE_PID/maps" >/dev/null; then
    fail "the service loaded: $(grep -oE 'libQt6(Gui|Widgets)[^ ]*|libfontconfig[^ ]*|libxcb\.[^ ]*' "/proc/$SERVICE_PID/maps" | sort -u | tr '\n' ' ')"
fi

note "the interfaces are served where the files say, as the desktops call them"
introspect() { # OBJECT_PATH
    with_bus gdbus introspect --session --dest "$BUS_NAME" --object-path "$1"
}
introspect "$PROVIDER_PATH" >"$WORK/provider.introspect"
introspect "$RUNNER_PATH" >"$WORK/runner.introspect"
expect_method() { # FILE SIGNATURE
    tr '\n' ' ' <"$1" | tr -s ' ' | grep -qF "$2" || fail "$(basename "$1" .introspect) lacks $2"
}
expect_method "$WORK/provider.introspect" "interface org.gnome.Shell.SearchProvider2 {"
expect_method "$WORK/provider.introspect" "GetInitialResultSet(in as terms, out as"
expect_method "$WORK/provider.introspect" "GetSubsearchResultSet(in as previousResults, in as terms, out as"
expect_method "$WORK/provider.introspect" "GetResultMetas(in as identifiers, out aa{sv}"
expect_method "$WORK/provider.introspect" "ActivateResult(in s identifier, in as terms, in u timestamp);"
expect_method "$WORK/provider.introspect" "LaunchSearch(in as terms, in u timestamp);"
expect_method "$WORK/runner.introspect" "interface org.kde.krunner1 {"
expect_method "$WORK/runner.introspect" "Actions(out a(sss)"
expect_method "$WORK/runner.introspect" "Match(in s query, out a(sssida{sv})"
expect_method "$WORK/runner.introspect" "Run(in s matchId, in s actionId);"
expect_method "$WORK/runner.introspect" "Teardown();"
expect_method "$WORK/runner.introspect" "Config(out a{sv}"

note "what the overview shows"
metas=$(gnome GetResultMetas "['3::storm surge']")
expected_metas="([{'description': <'7 services: Yahoo! News, abc News, AltaVista News and 4 more'>, 'gicon': <'$DESKTOP_ID'>, 'id': <'3::storm surge'>, 'name': <'Search News for “storm surge”'>}],)"
expected_metas=${expected_metas/.desktop\'>/\'>}
[ "$metas" = "$expected_metas" ] || fail "GetResultMetas answered $metas"
answer=$(gnome GetSubsearchResultSet "['3::storm surge']" "['news', 'storm', 'surge', 'tide']")
[ "$answer" = "(['3::storm surge tide'],)" ] || fail "GetSubsearchResultSet answered $answer"

note "bad terms give nothing; a flood of queries is answered in order"
for terms in "['news', 'storm\\nsurge']" "['storm\\tsurge']" "['news', '$(printf 'a%.0s' $(seq 4097))']"; do
    answer=$(gnome GetInitialResultSet "$terms")
    [ "$answer" = "(@as [],)" ] || fail "GetInitialResultSet ${terms:0:40} answered ${answer:0:80}"
done
answer=$(krunner Match "news storm"$'\n'"surge")
[ "$answer" = "(@a(sssida{sv}) [],)" ] || fail "Match with a line break answered $answer"
# One query per keystroke, as typing "storm surge" after "news " sends them,
# from one connection without waiting for each answer.
typed="storm surge and a long keyword typed letter by letter"
with_bus "$QUERY_FLOOD" "$BUS_NAME" "$PROVIDER_PATH" "$typed" 6 >"$WORK/flood.out" ||
    fail "the flood of queries failed: $(tail -n 3 "$WORK/flood.out")"
[ "$(grep -c '^ok$' "$WORK/flood.out")" -eq $((${#typed} * 6)) ] ||
    fail "queries answered wrongly: $(grep -v '^ok$' "$WORK/flood.out" | head -n 3)"
note "$(wc -l <"$WORK/flood.out") queries answered, each with its own result"

note "stale and foreign ids start nothing"
for id in "3:Altavista:storm" "9::storm" "3::" "something else" "1:Tides:storm"; do
    gnome ActivateResult "$id" "['storm']" 0 >/dev/null
    krunner Run "$id" "" >/dev/null
done
sleep 1
[ "$(line_count "$RECORD")" -eq 0 ] || fail "a query or a stale id started the browser"
[ -z "$(visible_window "$MAIN_TITLE" || true)" ] || fail "a query or a stale id opened the window"
[ ! -e "$APP_DIR/orvanta.ini" ] || fail "queries wrote the settings file"

note "activating with no window running: the program starts and searches News"
gnome ActivateResult "3::storm surge" "['news', 'storm', 'surge']" 0 >/dev/null
wait_for 30 "the main window" visible_window "$MAIN_TITLE" >/dev/null
MAIN=$(visible_window "$MAIN_TITLE")
WINDOW_PID=$(xdotool getwindowpid "$MAIN")
STARTED_PIDS+=("$WINDOW_PID")
wait_for 30 "a browser start for each News service" has_lines "$RECORD" 7
sleep 0.5
screenshot activated
mapfile -t starts < <(sort "$RECORD")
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
[ "${starts[*]}" = "${expected[*]}" ] || fail "the browser got: ${starts[*]}"

note "a service's result, handed to the running window: that service only"
answer=$(gnome GetInitialResultSet "['bbc', 'storm', 'surge']")
[ "$answer" = "(['3:BBC%20News:storm surge'],)" ] || fail "GetInitialResultSet for bbc answered $answer"
gnome ActivateResult "3:BBC%20News:storm surge" "['bbc', 'storm', 'surge']" 0 >/dev/null
wait_for 30 "the BBC search" has_lines "$RECORD" 8
sleep 1
[ "$(line_count "$RECORD")" -eq 8 ] || fail "a single service's result started $(($(line_count "$RECORD") - 7)) searches"
[ "$(tail -n 1 "$RECORD")" = '["http://search.bbc.co.uk/cgi-bin/results.pl?scope=newsifs&tab=news&q=storm+surge&x=11&y=9"]' ] ||
    fail "the BBC result searched $(tail -n 1 "$RECORD")"
[ "$(xdotool search --onlyvisible --name "$MAIN_TITLE" | wc -l)" -eq 1 ] || fail "a second window opened"

note "KRunner: Match, then Run the match, as Plasma does"
answer=$(krunner Actions)
[ "$answer" = "(@a(sss) [],)" ] || fail "Actions answered $answer"
answer=$(krunner Match "cnn tide tables")
expected_match="([('3:CNN:tide tables', 'Search CNN (News) for “tide tables”', 'example.orvanta.Orvanta', 30, 1.0, {'actions': <@as []>, 'subtext': <'One News service: http://www.cnn.com/'>})],)"
[ "$answer" = "$expected_match" ] || fail "Match answered $answer"
krunner Run "3:CNN:tide tables" "" >/dev/null
wait_for 30 "the CNN search" has_lines "$RECORD" 9
answer=$(krunner Match "NEWS tide tables")
[ "$answer" = "([('3::tide tables', 'Search News for “tide tables”', 'example.orvanta.Orvanta', 30, 1.0, {'actions': <@as []>, 'subtext': <'7 services: Yahoo! News, abc News, AltaVista News and 4 more'>})],)" ] ||
    fail "Match answered $answer"
krunner Run "3::tide tables" "" >/dev/null
wait_for 30 "the News searches for tide tables" has_lines "$RECORD" 16
sleep 1
[ "$(line_count "$RECORD")" -eq 16 ] || fail "KRunner's Run started $(line_count "$RECORD") searches in all"
[ "$(grep -c 'tide+tables' "$RECORD")" -eq 8 ] || fail "the tide-tables searches: $(grep 'tide+tables' "$RECORD")"

note "picking the program itself: the window with the keyword entered, no search"
gnome LaunchSearch "['high', 'water']" 0 >/dev/null
sleep 1
[ "$(line_count "$RECORD")" -eq 16 ] || fail "LaunchSearch started a search"

note "the window ends and saves what the searches entered"
kill "$WINDOW_PID"
wait_for 30 "the window to end" bash -c "! kill -0 $WINDOW_PID 2>/dev/null"
INI=$APP_DIR/orvanta.ini
# Each activation entered its keyword as "New Keyword" does; the program's
# own keyword went into the category shown, News.
expect_ini "$INI" Type3 Search1 "high water"
expect_ini "$INI" Type3 Search2 "tide tables"
expect_ini "$INI" Type3 Search3 "tide tables"
expect_ini "$INI" Type3 Search4 "storm surge"
expect_ini "$INI" Type3 Search5 "storm surge"
expect_ini "$INI" Type1 Search1 ""

note "after a quiet minute the service ends; the next query starts it again"
wait_for 90 "the service to end by itself" bash -c "! kill -0 $SERVICE_PID 2>/dev/null"
answer=$(krunner Match "news tide")
[[ "$answer" == "([('3::tide'"* ]] || fail "Match after the service ended answered $answer"
NEW_PID=$(service_pid)
[ -n "$NEW_PID" ] && [ "$NEW_PID" != "$SERVICE_PID" ] || fail "the bus did not start the service again"
STARTED_PIDS+=("$NEW_PID")

note "a German session: a bus of its own, whose service speaks German"
GERMAN_BUS=unix:path=$WORK/bus-de
exec_in_program_folder DBUS_SESSION_BUS_ADDRESS="$GERMAN_BUS" ORVANTA_RECORD="$RECORD" \
    XDG_DATA_DIRS="$PREFIX/share:$XDG_TREE/system" LC_ALL=de_DE.UTF-8 \
    dbus-daemon --session --nofork --address="$GERMAN_BUS" >"$WORK/dbus-de.log" 2>&1 &
STARTED_PIDS+=($!)
german() { # ARGS of gdbus call
    in_program_folder DBUS_SESSION_BUS_ADDRESS="$GERMAN_BUS" timeout 20 gdbus call --session "$@"
}
german_bus_answers() {
    german --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.ListNames >/dev/null 2>&1
}
wait_for 20 "the German session bus" german_bus_answers
metas=$(german --dest "$BUS_NAME" --object-path "$PROVIDER_PATH" \
    --method org.gnome.Shell.SearchProvider2.GetResultMetas "['3::storm surge']")
expected_metas="([{'description': <'7 Dienste: Yahoo! News, abc News, AltaVista News und 4 weitere'>, 'gicon': <'$DESKTOP_ID'>, 'id': <'3::storm surge'>, 'name': <'Nachrichten nach “storm surge” durchsuchen'>}],)"
expected_metas=${expected_metas/.desktop\'>/\'>}
[ "$metas" = "$expected_metas" ] || fail "GetResultMetas in German answered $metas"
answer=$(german --dest "$BUS_NAME" --object-path "$PROVIDER_PATH" \
    --method org.gnome.Shell.SearchProvider2.GetInitialResultSet "['nachrichten', 'sturm']")
[ "$answer" = "(['3::sturm'],)" ] || fail "a category named in German gave $answer"
GERMAN_PID=$(german --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.GetConnectionUnixProcessID "$BUS_NAME" |
    sed -n 's/^(uint32 \([0-9]*\),)$/\1/p')
[ -n "$GERMAN_PID" ] || fail "no German service owns $BUS_NAME"
STARTED_PIDS+=("$GERMAN_PID")
if grep -E 'libQt6(Gui|Widgets)|libfontconfig|libxcb\.' "/proc/$GERMAN_PID/maps" >/dev/null; then
    fail "the German service loaded the window's libraries"
fi

note "passed; screenshots in $SHOTS_DIR/e2e-$TEST_NAME-*.png"
