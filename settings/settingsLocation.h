// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where the settings file lives. The front decides it once, at start-up, and
// hands it to the window module; nothing here reads or writes the file, so
// that a start which only hands its request over links none of that.

// The settings file of an executable: its path with the extension replaced by
// ".ini" (everything from the last full stop of the file name on), or ".ini"
// appended when the file name has no full stop.
QString SettingsPathFor(const QString &executablePath);

// Beside the program (SettingsPathFor) when the program's folder can be
// written, so that a copy unpacked anywhere keeps its settings with it. Else
// (a package under /usr) in the user's configuration folder,
// `configHome`/orvanta/orvanta.ini, which starts from the file beside the
// program while it does not exist yet.
struct SettingsLocation {
    QString path;
    QString startingFile; // empty beside the program
};
SettingsLocation SettingsLocationFor(const QString &executablePath, const QString &configHome);

// The running program's settings location, from its file and
// $XDG_CONFIG_HOME (~/.config when unset).
SettingsLocation ProgramSettingsLocation();
