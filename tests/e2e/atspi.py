#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Orvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running Orvanta through the accessibility bus (AT-SPI), as a
screen reader reads it. One question per run; the answer goes to standard
output, and the exit code says yes (0) or no (1).

  atspi.py tree                 every object of the program, indented
  atspi.py structure            checks the main window's roles and names
  atspi.py focused              role and name of the object with the focus
  atspi.py focused-description  the description of the object with the focus
  atspi.py checked-category     the checked button of the "Category" group
  atspi.py rows                 name and description of the grid's rows
  atspi.py selected-rows        the grid's selected rows (its table's selection)
  atspi.py menu                 the items of the menu now shown
  atspi.py action NAME ROW      does a row's action (activate, showMenu)
  atspi.py watch FILE           writes a line to FILE each time the focus moves,
                                as a screen reader hears it: the object, and for
                                an item of a menu every item of that menu; and a
                                line to FILE.alerts each time an alert shows or
                                its text changes, and one to FILE.checks each
                                time a box is ticked or cleared
"""
import sys
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# The interface getters are deprecated in newer AT-SPI, not gone.
warnings.simplefilter("ignore", DeprecationWarning)

APP = "orvanta"
TITLE = "Orvanta - Find all things with this software."


def app():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        candidate = desktop.get_child_at_index(i)
        if candidate is not None and candidate.get_name() == APP:
            return candidate
    raise SystemExit("no accessible application named %r on the bus" % APP)


def children(obj):
    found = []
    for i in range(obj.get_child_count()):
        child = obj.get_child_at_index(i)
        if child is not None:
            found.append(child)
    return found


def has(obj, state):
    return obj.get_state_set().contains(state)


def walk(obj, depth=0):
    yield obj, depth
    for child in children(obj):
        yield from walk(child, depth + 1)


def describe(obj):
    return "%s %r" % (obj.get_role_name(), obj.get_name())


def main_window():
    for window in children(app()):
        if window.get_name() == TITLE:
            return window
    raise SystemExit("no window titled %r" % TITLE)


def grid():
    for child in children(main_window()):
        if child.get_role() == Atspi.Role.LIST:
            return child
    raise SystemExit("the main window holds no list")


def showing_menu():
    for window in children(app()):
        for obj, _ in walk(window):
            if obj.get_role() == Atspi.Role.POPUP_MENU and has(obj, Atspi.StateType.SHOWING):
                return obj
    return None


def tree():
    for obj, depth in walk(app()):
        states = [s.value_nick for s in obj.get_state_set().get_states()
                  if s in (Atspi.StateType.FOCUSED, Atspi.StateType.CHECKED,
                           Atspi.StateType.SELECTED, Atspi.StateType.SHOWING)]
        print("%s%s %s" % ("  " * depth, describe(obj), ",".join(states)))
    return 0


def structure():
    window = main_window()
    problems = []

    def expect(what, ok):
        print(("ok    " if ok else "WRONG ") + what)
        if not ok:
            problems.append(what)

    # A top-level window is a "frame" on the accessibility bus, as every
    # desktop program's main window is; not a "filler".
    expect("the main window is a window: %s" % window.get_role_name(),
           window.get_role() == Atspi.Role.FRAME)
    parts = children(window)
    roles = [p.get_role() for p in parts]
    expect("no unnamed frame or filler in the window: %s" % [describe(p) for p in parts],
           Atspi.Role.FRAME not in roles and Atspi.Role.FILLER not in roles)

    bars = [p for p in parts if p.get_role() == Atspi.Role.MENU_BAR]
    expect("one menu bar", len(bars) == 1)
    if bars:
        items = children(bars[0])
        expect("its items: %s" % [describe(i) for i in items],
               [i.get_name() for i in items] == ["Options", "Type", "Searches", "WWW", "Help"]
               and all(i.get_role() == Atspi.Role.MENU_ITEM for i in items))
        action = items[0].get_action_iface()
        names = [action.get_action_name(i) for i in range(action.get_n_actions())] if action else []
        expect("a menu bar item opens a menu: actions %s" % names,
               "showmenu" in [n.lower() for n in names])

    groups = [p for p in parts if p.get_name() == "Category"]
    expect("one group named Category", len(groups) == 1)
    if groups:
        radios = children(groups[0])
        expect("six radio buttons: %s" % [describe(r) for r in radios],
               len(radios) == 6 and all(r.get_role() == Atspi.Role.RADIO_BUTTON for r in radios))

    rows = children(grid())
    expect("the grid is a list named Search engines", grid().get_name() == "Search engines")
    expect("row 0 is its caption: %r" % (rows[0].get_name() if rows else None),
           bool(rows) and rows[0].get_name().startswith("All "))
    expect("every row has a name", all(r.get_name() for r in rows))
    return 1 if problems else 0


def innermost_focused():
    # The innermost: a list has the focus while one of its items does.
    found = None
    for window in children(app()):
        for obj, _ in walk(window):
            if has(obj, Atspi.StateType.FOCUSED):
                found = obj
    return found


def focused():
    found = innermost_focused()
    if found is None:
        return 1
    print(describe(found))
    return 0


def focused_description():
    found = innermost_focused()
    if found is None:
        return 1
    print(found.get_description())
    return 0


def checked_category():
    for child in children(main_window()):
        if child.get_name() == "Category":
            for radio in children(child):
                if has(radio, Atspi.StateType.CHECKED):
                    print(radio.get_name())
                    return 0
    return 1


def rows():
    for row in children(grid()):
        print("%s | %s" % (row.get_name(), row.get_description()))
    return 0


def selected_rows():
    table = grid().get_table_iface()
    if table is None:
        return 1
    print(" ".join(str(r) for r in table.get_selected_rows()))
    return 0


def menu():
    shown = showing_menu()
    if shown is None:
        return 1
    for item in children(shown):
        if item.get_role() != Atspi.Role.SEPARATOR:
            print("%s %r" % (item.get_role_name(), item.get_name()))
    return 0


def action(name, row):
    target = children(grid())[int(row)]
    actions = target.get_action_iface()
    for i in range(actions.get_n_actions()):
        if actions.get_action_name(i).lower() == name.lower():
            return 0 if actions.do_action(i) else 1
    return 1


def watch(path):
    out = open(path, "a", buffering=1)

    def on_focus(event):
        if event.detail1 != 1 or event.source is None:
            return
        source = event.source
        # A list or a table with the focus is read by its focused item.
        if source.get_role() in (Atspi.Role.LIST, Atspi.Role.TREE, Atspi.Role.TREE_TABLE,
                                 Atspi.Role.TABLE):
            for item in children(source):
                if has(item, Atspi.StateType.FOCUSED):
                    source = item
                    break
        line = describe(source)
        parent = source.get_parent()
        if parent is not None and parent.get_role() == Atspi.Role.POPUP_MENU:
            items = [describe(i) for i in children(parent) if i.get_role() != Atspi.Role.SEPARATOR]
            line += " in menu: " + " | ".join(items)
        out.write(line + "\n")

    alerts = open(path + ".alerts", "a", buffering=1)

    # What a screen reader says of an alert: its text when it shows, and
    # when the text changes.
    def on_alert(event, what):
        source = event.source
        if source is None or source.get_role() != Atspi.Role.ALERT:
            return
        if what == "shown" and event.detail1 != 1:
            return
        alerts.write("%s %s\n" % (what, describe(source)))

    checks = open(path + ".checks", "a", buffering=1)

    # What a screen reader says of a box ticked or cleared, as it happens.
    def on_checked(event):
        if event.source is not None:
            checks.write("%s %s\n" % ("checked" if event.detail1 else "not checked",
                                      describe(event.source)))

    listener = Atspi.EventListener.new(on_focus)
    listener.register("object:state-changed:focused")
    shown = Atspi.EventListener.new(lambda event: on_alert(event, "shown"))
    shown.register("object:state-changed:showing")
    # As a screen reader, hear of changed names too (the program sends them
    # only to those who listen).
    renamed = Atspi.EventListener.new(lambda event: on_alert(event, "renamed"))
    renamed.register("object:property-change:accessible-name")
    checked = Atspi.EventListener.new(on_checked)
    checked.register("object:state-changed:checked")
    out.write("watching\n")
    Atspi.event_main()
    return 0


COMMANDS = {
    "tree": tree,
    "structure": structure,
    "focused": focused,
    "focused-description": focused_description,
    "checked-category": checked_category,
    "rows": rows,
    "selected-rows": selected_rows,
    "menu": menu,
    "action": action,
    "watch": watch,
}

if __name__ == "__main__":
    if len(sys.argv) < 2 or sys.argv[1] not in COMMANDS:
        sys.exit(__doc__)
    sys.exit(COMMANDS[sys.argv[1]](*sys.argv[2:]))
