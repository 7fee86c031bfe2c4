// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/desktop/xdgDirectories.h"

#include <QString>
#include <QStringList>

#include <optional>

// Installed applications, as desktop entries in the "applications" folders
// of the data directories.

// The file of the desktop entry with this id ("firefox-esr.desktop"): the
// first applications folder that has it, the user's first. A "-" in the id
// also stands for a subfolder ("kde-konsole.desktop" in "kde/konsole.desktop");
// links that lead back into a folder on the way are not followed. An id with
// a part "." or ".." names nothing. Empty when no folder has it.
QString DesktopEntryPath(const QString &id, const XdgDirectories &dirs);

// The Exec line of the installed application with this id, its string
// escapes resolved. Nothing when the entry is missing, hidden, not an
// application, has no Exec line, or its program (TryExec, and the Exec line's
// first word) is not there to run or is named by a relative path, or the
// program cannot be carried to the starter exactly: such an entry cannot
// start anything. An entry file larger than MaxDesktopEntrySize is absent.
std::optional<QString> InstalledApplicationExec(const QString &id, const XdgDirectories &dirs);

// Whether the first word of an Exec line reaches the starter unchanged
// through the command text the registry gives: not with a double quote, which
// that text's quoting cannot hold (the path would be cut there, and another
// program started), nor with a "%", which the field codes would change.
bool CarriesProgramExactly(const QString &word);
// The program of the installed application with this id when that is why it
// cannot start (it cannot be carried exactly); empty otherwise.
QString UncarriedProgram(const QString &id, const XdgDirectories &dirs);

// An Exec line taken apart into words by the shell's quoting rules, which the
// Desktop Entry rules are a subset of: blanks separate, '...' is literal,
// "..." keeps \" \\ \` \$ as escapes, a backslash elsewhere escapes the next
// character. Field codes stay in. Empty when it cannot be parsed (an unclosed
// quote, no words).
QStringList ParseExecLine(const QString &exec);
