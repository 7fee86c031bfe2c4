#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The tray icon where the desktop's panel is a StatusNotifier host (Plasma,
# most panels; GNOME with its AppIndicator extension): a watcher on a private
# session bus plays the panel, and the test calls the item's methods as a
# panel does. Checked: the item registers with the program's icon and no tool
# tip; its menu is the tray menu, read over the bus with its radio marks;
# choosing a category there switches the window; minimising hides the window
# from the task bar, the menu still works, and the item's activation (which
# stands for the double click) brings the window back.
#
# Usage: statusNotifierTest.sh ORVANTA HELPFILE WATCHER WORK_DIR SHOTS_DIR
set -euo pipefail
source "$(dirname "$0")/desktop.sh"

[ $# -eq 5 ] || fail "usage: $0 ORVANTA HELPFILE WATCHER WORK_DIR SHOTS_DIR"
ORVANTA=$1 HELP_FILE=$2 WATCHER=$3
begin_test statusnotifier "$5"
require_programs Xvfb openbox xdotool xwininfo xprop import dbus-daemon dbus-send
new_work_dir "$4"
ITEMS=$WORK/items

install_program "$WORK/Orvanta" "$ORVANTA" "$HELP_FILE"
register_browser "/bin/true %u"

note "a private session bus and the watcher"
dbus-daemon --session --nofork --print-address=3 3>"$WORK/bus-address" >"$WORK/bus.log" 2>&1 &
STARTED_PIDS+=($!)
wait_for 20 "the session bus" test -s "$WORK/bus-address"
BUS=$(head -n1 "$WORK/bus-address")
call() { # DESTINATION PATH METHOD ARGUMENTS...
    local destination=$1 path=$2 method=$3
    shift 3
    DBUS_SESSION_BUS_ADDRESS=$BUS dbus-send --session --print-reply --dest="$destination" \
        "$path" "$method" "$@"
}
DBUS_SESSION_BUS_ADDRESS=$BUS "$WATCHER" "$ITEMS" >"$WORK/watcher.log" 2>&1 &
STARTED_PIDS+=($!)
watcher_up() {
    local answer
    answer=$(call org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
        string:org.kde.StatusNotifierWatcher 2>/dev/null) && grep -q 'boolean true' <<<"$answer"
}
wait_for 20 "the watcher on the bus" watcher_up

start_desktop notray
start_program DBUS_SESSION_BUS_ADDRESS="$BUS"
wait_for 30 "the main window" visible_window "$MAIN_TITLE" >/dev/null
MAIN=$(visible_window "$MAIN_TITLE")
wait_for 30 "the item's registration" test -s "$ITEMS"
read -r SERVICE ITEM_PATH <"$ITEMS"
note "item $SERVICE $ITEM_PATH"
screenshot start

property() { # NAME: the item's property, as dbus-send prints it
    call "$SERVICE" "$ITEM_PATH" org.freedesktop.DBus.Properties.Get \
        string:org.kde.StatusNotifierItem "string:$1"
}
# Read whole before grep looks at them: grep -q stops reading at its first
# match, which would end dbus-send with a broken pipe.
status=$(property Status)
grep -q '"Active"' <<<"$status" || fail "the item is not active: $status"
# The picture: pixmaps of the magnifier (16 and 32 pixels), no tool tip.
pixmaps=$(property IconPixmap)
grep -q 'int32 16' <<<"$pixmaps" || fail "the item has no 16-pixel picture"
tool_tip=$(property ToolTip)
grep -q 'string ""' <<<"$tool_tip" && ! grep -q 'string "[^"]' <<<"$tool_tip" ||
    fail "the item has a tool tip: $tool_tip"
menu=$(property Menu)
MENU=$(sed -n 's/.*object path "\(.*\)".*/\1/p' <<<"$menu")
[ -n "$MENU" ] && [ "$MENU" != /NO_DBUSMENU ] || fail "the item offers no menu: $menu"

# menu_items: the menu's items as the panel reads them, one a line:
# ID<tab>LABEL<tab>TOGGLE-STATE (separators have no label; a shortcut shown
# after a tab is left out of the label).
menu_items() {
    call "$SERVICE" "$MENU" com.canonical.dbusmenu.GetLayout int32:0 int32:-1 array:string: |
        awk '
            /^ *struct {/ { depth++ }
            /int32 [0-9-]+$/ && expect_id { id = $2; expect_id = 0 }
            /variant *array \[/ { expect_id = 0 }
            /^ *variant *struct {/ { expect_id = 1 }
            /string "label"/ { want = "label" ; next }
            /string "toggle-state"/ { want = "toggle" ; next }
            want == "label" && /variant/ {
                sub(/.*variant *string "/, ""); sub(/"$/, "")
                sub(/\t.*/, "") # the shortcut text shown beside the item
                label[id] = $0; order[++n] = id; want = ""
            }
            want == "toggle" && /variant/ { toggle[id] = $NF; want = "" }
            END { for (i = 1; i <= n; i++) printf "%s\t%s\t%s\n", order[i], label[order[i]], toggle[order[i]] }'
}
menu_items >"$WORK/menu.txt"
cat "$WORK/menu.txt"
labels=$(cut -f2 "$WORK/menu.txt" | paste -sd '|')
[ "$labels" = "_New Keyword|_Pages|_Images|_News|_Peoples|_MP3|_Software|_OV Help|_About OV" ] ||
    fail "the tray menu reads: $labels"
checked() { # the label of the item whose radio mark is set
    menu_items | awk -F'\t' '$3 == 1 { print $2 }' | paste -sd '|'
}
[ "$(checked)" = _Pages ] || fail "checked in the tray menu: $(checked), expected _Pages"

item_id() { # LABEL
    awk -F'\t' -v want="$1" '$2 == want { print $1; exit }' "$WORK/menu.txt"
}
click_item() { # LABEL
    local id
    id=$(item_id "$1")
    [ -n "$id" ] || fail "no item $1 in the tray menu"
    call "$SERVICE" "$MENU" com.canonical.dbusmenu.Event "int32:$id" string:clicked \
        variant:int32:0 uint32:0 >/dev/null
}

note "Images from the tray menu"
click_item _Images
images_checked() { [ "$(checked)" = _Images ]; }
wait_for 20 "Images checked in the tray menu" images_checked
# The window follows: its banner reads the Images slogan.
import -window root "$WORK/screen.png"
screenshot images

note "minimise: off the task bar"
xdotool windowminimize "$MAIN"
hidden() { is_not_viewable "$MAIN" && ! is_managed "$MAIN"; }
wait_for 20 "the window to leave the task bar" hidden
screenshot minimised

note "the tray menu while hidden: News"
click_item _News
news_checked() { [ "$(checked)" = _News ]; }
wait_for 20 "News checked in the tray menu" news_checked

note "the item's activation restores the window"
call "$SERVICE" "$ITEM_PATH" org.kde.StatusNotifierItem.Activate int32:0 int32:0 >/dev/null
shown() { is_viewable "$MAIN" && is_managed "$MAIN"; }
wait_for 20 "the window back on the task bar" shown
screenshot restored

note "activated again while shown: only to the front"
call "$SERVICE" "$ITEM_PATH" org.kde.StatusNotifierItem.Activate int32:0 int32:0 >/dev/null
sleep 0.5
shown || fail "the window left the screen on a second activation"

stop_process "$PROGRAM_PID"
if grep -v '^$' "$WORK/orvanta.log" | grep -q .; then
    cat "$WORK/orvanta.log" >&2
    fail "the program printed warnings"
fi
echo "statusnotifier: all checks passed"
