// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Opens the help file "oVanta.chm": the one in the current directory when
// there is one, else the one in the program's own folder, where an install
// puts it. With neither, the desktop is asked for the bare name and fails as
// it would; nothing is shown.
void OpenHelpFile();
