// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The base directories where the desktop keeps its settings and data, most
// important first within each list, as the XDG_* variables name them (with
// the standard defaults where a variable is unset or empty).
struct XdgDirectories {
    QString configHome;       // $XDG_CONFIG_HOME, ~/.config
    QStringList configDirs;   // $XDG_CONFIG_DIRS, /etc/xdg
    QString dataHome;         // $XDG_DATA_HOME, ~/.local/share
    QStringList dataDirs;     // $XDG_DATA_DIRS, /usr/local/share:/usr/share
    QString cacheHome;        // $XDG_CACHE_HOME, ~/.cache
    QStringList desktopNames; // $XDG_CURRENT_DESKTOP, lower case ("gnome", "kde")
};

XdgDirectories XdgDirectoriesFromEnvironment();
