// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/session/chooserFolder.h"

#include <QDir>
#include <QFileInfo>

namespace
{
QString g_lastFolder;
}

QString ChooserStartFolder()
{
    if (!g_lastFolder.isEmpty() && QFileInfo(g_lastFolder).isDir())
        return g_lastFolder;
    return QDir::homePath();
}

void RememberChooserChoice(const QString &fileOrFolder)
{
    if (fileOrFolder.isEmpty())
        return;
    const QFileInfo chosen(fileOrFolder);
    g_lastFolder = chosen.isDir() ? chosen.absoluteFilePath() : chosen.absolutePath();
}
