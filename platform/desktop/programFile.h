// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The running program's file, links resolved, as the application object
// reports it; also before there is one, which a start that only hands its
// request over never creates.
QString ProgramFilePath();
