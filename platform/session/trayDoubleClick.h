#pragma once

#include <functional>

class QSystemTrayIcon;

// Runs `doubleClicked` whenever the user double-clicks the icon, with any
// mouse button. QSystemTrayIcon itself reports a double click only for the
// left button; the icon Qt docks into an X tray gets the others too, and
// they are taken from there. The program has one tray icon: a double click
// on any icon of Qt's X tray counts as one on `icon`.
void OnTrayDoubleClick(QSystemTrayIcon *icon, std::function<void()> doubleClicked);
