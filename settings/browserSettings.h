// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class IniFile;
struct BrowserChoice;

// The browser choice (Options, Browser...) in a section of its own:
//
//   [Browser]
//   Application=firefox-esr.desktop
//   OneWindow=1
//   PrivateWindow=0
//
// Application is the chosen browser's desktop-file id, empty for the
// desktop's default. A file without the section means nothing chosen.

BrowserChoice LoadBrowserChoice(IniFile &ini);
// Writes the choice back; with nothing chosen and no such section in the
// file, the file stays as it was.
void SaveBrowserChoice(IniFile &ini, const BrowserChoice &choice);
