// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QSystemTrayIcon;

// Runs `doubleClicked` whenever the user double-clicks the icon, with any
// mouse button. QSystemTrayIcon itself reports a double click only for the
// left button; the icon Qt docks into an X tray gets the others too, and
// they are taken from there (on X11 only: elsewhere there is no such icon).
// The program has one tray icon: a double click on any icon of Qt's X tray
// counts as one on `icon`.
// A StatusNotifier host has no double click: its activation of the item (a
// click, as the host decides) stands for it, so with `statusNotifier` the
// icon's plain activation runs `doubleClicked` too.
void OnTrayDoubleClick(QSystemTrayIcon *icon, bool statusNotifier,
                       std::function<void()> doubleClicked);
