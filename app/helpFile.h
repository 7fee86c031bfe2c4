// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct BrowserChoice;

// Opens the help file "oVanta.chm": the one in the current directory when
// there is one, else the one in the program's own folder, where an install
// puts it. With neither, the desktop is asked for the bare name and fails as
// it would; nothing is shown.
//
// Where the desktop has no program for compiled help, the help's HTML pages
// installed beside it ("help/index.htm") open in the user's browser instead
// (the one chosen for searches), as a file:// address.
void OpenHelpFile(BrowserChoice &browser);

// Whether the desktop's associations name a program for compiled help.
bool DesktopOpensCompiledHelp();

// The file:// address of the help's HTML index beside the program, or empty
// when it is not there.
QString HelpPagesAddress();
