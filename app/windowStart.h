// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commandline/commandLine.h"
#include "settings/settingsLocation.h"

#include <QByteArray>
#include <QString>

#include <future>

// The program is two files: `orvanta`, which reads the command line and hands
// a request to a running program (QtCore only, so that doing so stays light),
// and the window module beside it, loaded only when this start opens a window.

// What the start hands to the window module.
struct WindowStart {
    int argc = 0;
    char **argv = nullptr; // argv[0] is the program
    // Empty for a plain start.
    CommandLineRequest request;
    // Decided by the start; the window keeps its settings there.
    SettingsLocation settings;
    // The socket later starts hand their requests to, -1 for none.
    int listening = -1;
    QString socketPath;
    // The desktop's font configuration, loading since before the module was
    // (LoadFontConfigurationEarly); empty when the start did not load it.
    std::shared_future<void> fontConfiguration;
};

inline constexpr char WindowModuleName[] = "orvanta-window.so";

// The module exports one symbol, its entry, whose name carries the version of
// WindowStart: raise the version, and the number in the entry's name, whenever
// WindowStart changes. A module built against another WindowStart then has no
// entry of this program's name and is refused before any of its code runs.
// Version 1 was the entry without a number.
inline constexpr int WindowStartVersion = 3;
inline QByteArray WindowEntryName(int version)
{
    const QByteArray name("OrvantaRunWindow");
    return version == 1 ? name : name + QByteArray::number(version);
}
// Runs the window until it closes; returns the exit code.
using RunWindowFunction = int (*)(const WindowStart &start);
