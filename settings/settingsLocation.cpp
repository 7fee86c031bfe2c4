// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingsLocation.h"

#include "platform/desktop/programFile.h"
#include "platform/desktop/xdgDirectories.h"
#include "platform/fileExtension.h"
#include "settings/writePermission.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

QString SettingsPathFor(const QString &executablePath)
{
    return executablePath.left(ExtensionStart(executablePath)) + u".ini"_s;
}

SettingsLocation SettingsLocationFor(const QString &executablePath, const QString &configHome)
{
    const QString beside = SettingsPathFor(executablePath);
    if (PermitsWriting(QFileInfo(executablePath).absolutePath()))
        return {beside, QString()};
    return {configHome + u"/orvanta/orvanta.ini"_s, beside};
}

SettingsLocation ProgramSettingsLocation()
{
    return SettingsLocationFor(ProgramFilePath(), XdgDirectoriesFromEnvironment().configHome);
}
