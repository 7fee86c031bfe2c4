// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/programFile.h"

#include <QCoreApplication>
#include <QFileInfo>

QString ProgramFilePath()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    // What the application object reads on Linux too.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}
