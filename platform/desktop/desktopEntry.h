#pragma once

#include "platform/desktop/xdgDirectories.h"

#include <QString>
#include <QStringList>

#include <optional>

// Installed applications, as desktop entries in the "applications" folders
// of the data directories.

// The file of the desktop entry with this id ("firefox-esr.desktop"): the
// first applications folder that has it, the user's first. A "-" in the id
// also stands for a subfolder ("kde-konsole.desktop" in "kde/konsole.desktop").
// Empty when no folder has it.
QString DesktopEntryPath(const QString &id, const XdgDirectories &dirs);

// The Exec line of the installed application with this id, its string
// escapes resolved. Nothing when the entry is missing, hidden, not an
// application, has no Exec line, or its program (TryExec, and the Exec line's
// first word) is not there to run: such an entry cannot start anything.
std::optional<QString> InstalledApplicationExec(const QString &id, const XdgDirectories &dirs);

// An Exec line taken apart into words by the shell's quoting rules, which the
// Desktop Entry rules are a subset of: blanks separate, '...' is literal,
// "..." keeps \" \\ \` \$ as escapes, a backslash elsewhere escapes the next
// character. Field codes stay in. Empty when it cannot be parsed (an unclosed
// quote, no words).
QStringList ParseExecLine(const QString &exec);
