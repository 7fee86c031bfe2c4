// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The folder a file chooser starts in: the one the user last chose a file or
// a folder in while the program runs, else the home folder (not the folder
// the program happened to be started from).
QString ChooserStartFolder();
// Remembers where a chooser's choice lies: the folder of a file, or a folder.
void RememberChooserChoice(const QString &fileOrFolder);
