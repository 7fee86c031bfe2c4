// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commandline/commandLine.h"

#include <QString>

// Carries out a request of the desktop's search the way a start of the
// program with the same options does: handed to the window running on the
// same settings (the socket of `socketPath`), else the program started with
// the request as its arguments, which opens the window and does it. Never
// takes the socket itself: this process opens no window.
void ActivateRequest(const CommandLineRequest &request, const QString &programPath,
                     const QString &socketPath);
