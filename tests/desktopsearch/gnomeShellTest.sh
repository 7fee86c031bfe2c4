#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
# GNOME Shell's overview searching with Orvanta: Debian's gnome-shell, headless
# on a virtual monitor with its own Wayland display, on a session bus of its
# own that starts Orvanta's service from the installed .service file. The
# test types `storm surge` into the overview's search entry as a keyboard
# does, then `news ` in front of it, reads what the overview shows each time,
# presses Return and checks what the recording browser received and that
# Orvanta's window came up on GNOME Shell's display.
#
# GNOME Shell reads search providers from the system's data folders
# (XDG_DATA_DIRS) only, and only for an installed menu entry that may be shown;
# the prefix goes there as a system-wide install would.
# The shell is driven through its own D-Bus methods (FocusSearch, Eval,
# Screenshot). Eval and the screenshot answer only in "unsafe mode", which a
# session mode of the test's own turns on through a three-line extension
# (GNOME Shell 43 has no option for it); typing goes through a virtual
# keyboard, as remote-desktop input does.
#
# Usage: gnomeShellTest.sh BUILD_DIR RECORDING_BROWSER WORK_DIR SHOTS_DIR
set -euo pipefail
source "$(dirname "$0")/../e2e/desktop.sh"

[ $# -eq 4 ] || fail "usage: $0 BUILD_DIR RECORDING_BROWSER WORK_DIR SHOTS_DIR"
BUILD=$1 RECORDING_BROWSER=$2
begin_test gnome-shell-search "$4"
require_programs gnome-shell dbus-daemon gdbus timeout
new_work_dir "$3"
RECORD=$WORK/browser-starts.jsonl
PREFIX=$WORK/prefix
SHELL_LOG=$WORK/gnome-shell.log

SHELL_UP=no
# A failure shows the overview as it was, and what the shell said.
fail() {
    echo "FAIL: $*" >&2
    if [ "$SHELL_UP" = yes ] && shell_screenshot "$SHOTS_DIR/e2e-$TEST_NAME-failed.png" >/dev/null 2>&1; then
        echo "screen at the failure: $SHOTS_DIR/e2e-$TEST_NAME-failed.png" >&2
    fi
    if [ -s "$SHELL_LOG" ]; then
        echo "gnome-shell's last words:" >&2
        grep -v -e '^$' -e 'accountsservice-WARNING' "$SHELL_LOG" | tail -n 15 >&2
    fi
    exit 1
}

note "cmake --install into $PREFIX"
cmake --install "$BUILD" --prefix "$PREFIX" >"$WORK/install.log" 2>&1 ||
    fail "cmake --install failed: $(tail -n 5 "$WORK/install.log")"
APP_DIR=$PREFIX/lib/orvanta
register_browser "\"$RECORDING_BROWSER\" %u"
key_of() { # FILE KEY
    sed -n "s/^$2=//p" "$1" | head -n1
}
PROVIDER_FILE=$PREFIX/share/gnome-shell/search-providers/example.orvanta.Orvanta.search-provider.ini
[ -f "$PROVIDER_FILE" ] || fail "not installed: $PROVIDER_FILE"
DESKTOP_ID=$(key_of "$PROVIDER_FILE" DesktopId)
APP_ID=${DESKTOP_ID%.desktop}
BUS_NAME=$(key_of "$PROVIDER_FILE" BusName)

# The test's session mode: the ordinary user session without the first-start
# tour, with the extension that puts the shell in unsafe mode.
SHELL_DATA=$WORK/shell-data
EXTENSION=orvanta-test@orvanta.example
mkdir -p "$SHELL_DATA/gnome-shell/modes" "$SHELL_DATA/gnome-shell/extensions/$EXTENSION"
cat >"$SHELL_DATA/gnome-shell/modes/orvanta-test.json" <<EOF
{ "parentMode": "user", "showWelcomeDialog": false, "enabledExtensions": ["$EXTENSION"] }
EOF
cat >"$SHELL_DATA/gnome-shell/extensions/$EXTENSION/metadata.json" <<EOF
{ "uuid": "$EXTENSION", "name": "Orvanta test", "description": "Unsafe mode for the test",
  "shell-version": ["$(gnome-shell --version | sed -n 's/^GNOME Shell \([0-9]*\).*/\1/p')"] }
EOF
cat >"$SHELL_DATA/gnome-shell/extensions/$EXTENSION/extension.js" <<'EOF'
function init() {}
function enable() { global.context.unsafe_mode = true; }
function disable() { global.context.unsafe_mode = false; }
EOF

note "a system bus with nothing on it, a session bus with the prefix's services"
# GNOME Shell stops at start-up without a system bus (it asks logind); one of
# the test's own, where nothing answers, keeps the machine's out of it.
SYSTEM_BUS=unix:path=$WORK/system-bus
SESSION_BUS=unix:path=$WORK/session-bus
env -i PATH="$PATH" XDG_DATA_DIRS="$WORK/none" XDG_DATA_HOME="$WORK/none" \
    dbus-daemon --session --nofork --address="$SYSTEM_BUS" >"$WORK/system-bus.log" 2>&1 &
STARTED_PIDS+=($!)
# The shell, the bus and every service the bus starts (Orvanta's, and so its
# window) share one desktop: the Wayland display GNOME Shell makes, in the
# test's own runtime folder.
WAYLAND_NAME=orvanta-test-wayland
DESKTOP_ENVIRONMENT=(DBUS_SESSION_BUS_ADDRESS="$SESSION_BUS" DBUS_SYSTEM_BUS_ADDRESS="$SYSTEM_BUS"
    XDG_DATA_DIRS="$SHELL_DATA:$PREFIX/share:$XDG_TREE/system:/usr/share"
    WAYLAND_DISPLAY="$WAYLAND_NAME" QT_QPA_PLATFORM=wayland XDG_CURRENT_DESKTOP=GNOME
    GSETTINGS_BACKEND=memory ORVANTA_RECORD="$RECORD")
with_desktop() {
    in_program_folder "${DESKTOP_ENVIRONMENT[@]}" "$@"
}
exec_in_program_folder "${DESKTOP_ENVIRONMENT[@]}" dbus-daemon --session --nofork \
    --address="$SESSION_BUS" >"$WORK/session-bus.log" 2>&1 &
STARTED_PIDS+=($!)
bus_answers() {
    with_desktop gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.ListNames >/dev/null 2>&1
}
wait_for 20 "the session bus" bus_answers
service_pid() {
    with_desktop gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.GetConnectionUnixProcessID "$BUS_NAME" 2>/dev/null |
        sed -n 's/^(uint32 \([0-9]*\),)$/\1/p'
}

note "gnome-shell $(gnome-shell --version | cut -d' ' -f3), headless, one virtual monitor"
# Ended with SIGKILL, after the window and the service: GNOME Shell 43 ending
# on SIGTERM sometimes crashes (its JavaScript still running against the
# display it has closed). Started outside the test's jobs, so that the test
# reports no killed job.
# What GNOME Shell makes in the configuration folder at its first start (an
# IBus folder) exists beforehand, as on a desktop used before: a new folder
# there reads as a change of the installed applications, on which the shell
# loads its search providers again, and a search typed meanwhile is lost.
mkdir -p "$XDG_TREE/config/ibus"
SHELL_PID=$(exec_in_program_folder "${DESKTOP_ENVIRONMENT[@]}" gnome-shell --headless --wayland \
    --no-x11 --virtual-monitor 1024x768 --wayland-display "$WAYLAND_NAME" --mode=orvanta-test \
    >"$SHELL_LOG" 2>&1 & echo $!)
WINDOW_PID='' SERVICE_PID=''
end_desktop() {
    local pid
    for pid in $WINDOW_PID $SERVICE_PID; do stop_process "$pid"; done
    kill -9 "$SHELL_PID" 2>/dev/null || true
    stop_everything
}
trap end_desktop EXIT

# shell_eval JS: what the expression gives, as gdbus prints Eval's answer:
# (true, 'JSON') when it ran.
shell_eval() {
    with_desktop timeout 20 gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method org.gnome.Shell.Eval "$1" 2>&1
}
shell_screenshot() { # FILE
    with_desktop timeout 20 gdbus call --session --dest org.gnome.Shell.Screenshot \
        --object-path /org/gnome/Shell/Screenshot --method org.gnome.Shell.Screenshot.Screenshot \
        false false "$1"
}
SHOT_COUNT=0
screenshot() { # NAME
    SHOT_COUNT=$((SHOT_COUNT + 1))
    shell_screenshot "$SHOTS_DIR/e2e-$TEST_NAME-$(printf '%02d' "$SHOT_COUNT")-$1.png" >/dev/null ||
        note "no screenshot of $1"
}
shell_ready() {
    kill -0 "$SHELL_PID" 2>/dev/null || fail "gnome-shell ended"
    [ "$(shell_eval "Main.layoutManager._startingUp")" = "(true, 'false')" ]
}
wait_for 180 "GNOME Shell to start (and to answer Eval in unsafe mode)" shell_ready
SHELL_UP=yes
# Counted to tell a lost search when it happens.
shell_eval "globalThis.orvantaReloads = 0; imports.gi.Shell.AppSystem.get_default()
    .connect('installed-changed', () => orvantaReloads++); 1" >/dev/null

# The overview's search, and what Orvanta's section of it shows, in one look
# (the section is rebuilt while results come in): each row's visible labels
# (ROW_TEXT shown(r) for all, shown(r)[0] for the names), the labels beside
# the program's icon, the names of the icons the rows show, and the result
# that Return chooses.
SEARCH_VIEW="Main.overview._overview._controls._searchController._searchResults"
orvanta_section() { # ROW_TEXT
    shell_eval "const {St} = imports.gi;
        const shown = a => !a.visible ? [] : a instanceof St.Label ? [a.text] : a.get_children().flatMap(shown);
        const icons = a => a instanceof St.Icon ? [a] : a.get_children().flatMap(icons);
        const s = $SEARCH_VIEW._providers.find(p => p.id === '$DESKTOP_ID')?.display;
        const rows = s && s.mapped ? s._content.get_children().filter(r => r.mapped) : [];
        const chosen = $SEARCH_VIEW._defaultResult;
        rows.length === 0 ? null : {
            rows: rows.map(r => $1),
            icon: shown(s.providerInfo),
            icons: [...new Set(rows.flatMap(icons).map(i => i.gicon?.get_names?.()[0] ?? '?'))],
            chosen: chosen ? [chosen.provider.id, chosen.metaInfo.id] : null,
        }"
}
# expect_section WHAT ROW_TEXT EXPECTED: waits until the section shows
# EXPECTED (JSON, as gdbus quotes it); fails with what it showed last.
expect_section() {
    local deadline=$(($(now_ms) + 60000)) shown
    until shown=$(orvanta_section "$2"); [ "$shown" = "(true, '$3')" ]; do
        [ "$(now_ms)" -lt "$deadline" ] ||
            fail "$1: the overview shows $shown (providers loaded again since the start: $(shell_eval orvantaReloads))"
        sleep 0.2
    done
}

answer=$(shell_eval "$SEARCH_VIEW._providers.map(p => p.id).includes('$DESKTOP_ID')")
[ "$answer" = "(true, 'true')" ] || fail "GNOME Shell did not load Orvanta's provider: $answer"
[ -z "$(service_pid)" ] || fail "Orvanta's service runs before a search asked for it"

# A virtual keyboard: press_keys presses and releases each key in turn,
# type_text each character of a text, into whatever has the keyboard focus.
shell_eval "globalThis.orvantaKeyboard = imports.gi.Clutter.get_default_backend().get_default_seat()
    .create_virtual_device(imports.gi.Clutter.InputDeviceType.KEYBOARD_DEVICE); 1" >/dev/null
press_keys() { # KEYVAL...
    local keyvals
    keyvals=$(printf '%s,' "$@")
    shell_eval "const {Clutter, GLib} = imports.gi; let t = GLib.get_monotonic_time();
        for (const k of [${keyvals%,}]) {
            orvantaKeyboard.notify_keyval(t++, k, Clutter.KeyState.PRESSED);
            orvantaKeyboard.notify_keyval(t++, k, Clutter.KeyState.RELEASED);
        } 1" >/dev/null
}
type_text() { # TEXT
    local i keys=()
    for ((i = 0; i < ${#1}; i++)); do
        keys+=("$(printf '%d' "'${1:i:1}")") # Latin-1 keysyms are the characters' codes
    done
    press_keys "${keys[@]}"
}
RETURN_KEY=0xff0d

search_entry_is() { # TEXT
    [ "$(shell_eval "Main.overview.searchEntry.text")" = "(true, '\"$1\"')" ]
}
# The overview shown, its search entry taking the keys.
overview_open() {
    [ "$(shell_eval "Main.overview.visible && !Main.overview.animationInProgress &&
        Main.overview.searchEntry.clutter_text.has_key_focus()")" = "(true, 'true')" ]
}

note "the overview's search, typed: storm surge"
with_desktop gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
    --method org.gnome.Shell.FocusSearch >/dev/null || fail "FocusSearch was refused"
wait_for 30 "the overview's search entry to have the keyboard" overview_open
type_text "storm surge"
wait_for 30 "the typed text in the search entry" search_entry_is "storm surge"
# One result per category, Pages (the category in use) first: the overview
# shows five and counts the sixth beside Orvanta's icon; Return would choose
# the first.
expect_section "Orvanta's results for storm surge" "shown(r)[0]" \
    '{"rows":["Search Pages for “storm surge”","Search Images for “storm surge”","Search News for “storm surge”","Search Peoples for “storm surge”","Search MP3 for “storm surge”"],"icon":["Orvanta","1 more"],"icons":["'"$APP_ID"'"],"chosen":["'"$DESKTOP_ID"'","1::storm surge"]}'
screenshot storm-surge

note "the first word makes it a search of News: news storm surge"
HOME_KEY=0xff50
press_keys "$HOME_KEY"
type_text "news "
wait_for 30 "the typed text in the search entry" search_entry_is "news storm surge"
expect_section "Orvanta's News result" "shown(r)" \
    '{"rows":[["Search News for “storm surge”","7 services: Yahoo! News, abc News, AltaVista News and 4 more"]],"icon":["Orvanta"],"icons":["'"$APP_ID"'"],"chosen":["'"$DESKTOP_ID"'","3::storm surge"]}'
SERVICE_PID=$(service_pid)
[ -n "$SERVICE_PID" ] || fail "the overview shows results, but no service owns $BUS_NAME"
[ "$(readlink "/proc/$SERVICE_PID/exe")" = "$APP_DIR/orvanta-search-provider" ] ||
    fail "the bus started $(readlink "/proc/$SERVICE_PID/exe")"
screenshot news-storm-surge
[ "$(line_count "$RECORD")" -eq 0 ] || fail "typing started the browser"

note "Return: the result is activated, Orvanta's window searches News"
press_keys "$RETURN_KEY"
wait_for 60 "a browser start for each News service" has_lines "$RECORD" 7
main_window_pid() {
    shell_eval "global.get_window_actors().map(a => a.meta_window)
        .filter(w => w.get_title() === 'Orvanta - Find all things with this software.').map(w => w.get_pid())"
}
main_window_shown() {
    [[ "$(main_window_pid)" =~ ^\(true,\ \'\[([0-9]+)\]\'\)$ ]] && WINDOW_PID=${BASH_REMATCH[1]}
}
wait_for 60 "Orvanta's window on GNOME Shell's display" main_window_shown
sleep 1
[ "$(line_count "$RECORD")" -eq 7 ] || fail "the result started $(line_count "$RECORD") searches"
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
screenshot window

note "passed; screenshots in $SHOTS_DIR/e2e-$TEST_NAME-*.png"
