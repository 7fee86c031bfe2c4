// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/xdgDirectories.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace
{

// Relative entries are invalid and are ignored.
QStringList AbsoluteList(const QString &value, const QStringList &fallback)
{
    QStringList result;
    for (const QString &entry : value.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(entry))
            result << QDir::cleanPath(entry);
    return result.isEmpty() ? fallback : result;
}

QString AbsoluteOne(const QString &value, const QString &fallback)
{
    return QDir::isAbsolutePath(value) ? QDir::cleanPath(value) : fallback;
}

} // namespace

XdgDirectories XdgDirectoriesFromEnvironment()
{
    const QString home = QDir::homePath();
    XdgDirectories dirs;
    dirs.configHome = AbsoluteOne(qEnvironmentVariable("XDG_CONFIG_HOME"), home + u"/.config"_s);
    dirs.configDirs =
        AbsoluteList(qEnvironmentVariable("XDG_CONFIG_DIRS"), {QStringLiteral("/etc/xdg")});
    dirs.dataHome = AbsoluteOne(qEnvironmentVariable("XDG_DATA_HOME"), home + u"/.local/share"_s);
    dirs.dataDirs =
        AbsoluteList(qEnvironmentVariable("XDG_DATA_DIRS"),
                     {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")});
    dirs.cacheHome = AbsoluteOne(qEnvironmentVariable("XDG_CACHE_HOME"), home + u"/.cache"_s);
    for (const QString &name :
         qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        dirs.desktopNames << name.toLower();
    return dirs;
}
