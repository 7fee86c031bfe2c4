# SPDX-FileCopyrightText: 2026 Orvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The one way this project starts a virtual X display: scripts/run, the
# end-to-end tests and the screenshot scripts source this file.
# shellcheck shell=bash

# start_virtual_display [WIDTHxHEIGHTxDEPTH] [LOG]: starts Xvfb on a display
# number of its own choosing (-displayfd, so two at once never collide) and
# exports DISPLAY once it answers. VIRTUAL_DISPLAY_PID is the server's process.
# -noreset: an X server resets when its last client leaves, and refuses
# connections while it does.
start_virtual_display() {
    local screen=${1:-1024x768x24} log=${2:-/dev/null} numberFile i
    numberFile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$numberFile" >"$log" 2>&1 &
    VIRTUAL_DISPLAY_PID=$!
    for i in $(seq 300); do
        [ -s "$numberFile" ] && break
        kill -0 "$VIRTUAL_DISPLAY_PID" 2>/dev/null || break
        sleep 0.1
    done
    if [ ! -s "$numberFile" ]; then
        rm -f "$numberFile"
        echo "Xvfb did not start (log: $log)" >&2
        return 1
    fi
    DISPLAY=:$(head -n1 "$numberFile")
    export DISPLAY
    rm -f "$numberFile"
    # The server prints its number once it listens; wait for it to answer too.
    for i in $(seq 100); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "Xvfb on $DISPLAY does not answer (log: $log)" >&2
    return 1
}
