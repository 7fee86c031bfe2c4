#pragma once

#include <string>
#include <vector>

// The desktop's file and address associations, read through GIO. This is the
// only place that includes GIO's headers: they clash with Qt's macros.
// GIO reads the XDG_* variables once per process, at its first use.

// The desktop-file id ("firefox-esr.desktop") of the default application for
// a content type ("x-scheme-handler/http"); empty when there is none.
std::string DefaultDesktopIdForType(const std::string &contentType);

// Whether an installed desktop entry has this id.
bool DesktopEntryExists(const std::string &desktopId);

// The Exec line of the desktop entry with this id, its string escapes
// resolved; empty when there is no such entry.
std::string DesktopEntryExec(const std::string &desktopId);

// An Exec line taken apart by the Desktop Entry quoting rules (the shell's,
// as GIO applies them); field codes are left in. Empty when it cannot be
// parsed.
std::vector<std::string> ParseExecLine(const std::string &exec);
