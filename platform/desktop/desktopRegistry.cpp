// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/desktopRegistry.h"

#include "platform/desktop/desktopEntry.h"
#include "platform/desktop/mimeApps.h"
#include "platform/desktop/windowsCommandLine.h"

namespace
{

const QLatin1String OpenCommandSuffix("\\shell\\open\\command");

// The default value of the key at this path, or nothing when the key is absent.
std::optional<QString> DefaultValueOfKey(const QString &path)
{
    // Read afresh at every opening: the user may have chosen another browser.
    const XdgDirectories dirs = XdgDirectoriesFromEnvironment();
    if (path.compare(QLatin1String(".htm"), Qt::CaseInsensitive) == 0) {
        const QString id = DefaultBrowserId(dirs);
        if (id.isEmpty())
            return std::nullopt;
        return id;
    }
    if (path.endsWith(OpenCommandSuffix, Qt::CaseInsensitive)) {
        const QString id = path.chopped(OpenCommandSuffix.size());
        const std::optional<QString> exec = InstalledApplicationExec(id, dirs);
        if (!exec)
            return std::nullopt;
        return WindowsCommandFromExec(ParseExecLine(*exec));
    }
    return std::nullopt;
}

} // namespace

bool DesktopRegistry::OpenKey(const QString &name)
{
    const QString path = ResolveKeyPath(m_openKey, name);
    const std::optional<QString> value = DefaultValueOfKey(path);
    if (!value)
        return false;
    m_openKey = path;
    m_defaultValue = *value;
    return true;
}

QString DesktopRegistry::ReadString(const QString &name)
{
    // These keys hold only their default value, and only text.
    if (!m_openKey || !name.isEmpty())
        return QString();
    return m_defaultValue;
}

void DesktopRegistry::CloseKey()
{
    m_openKey.reset();
    m_defaultValue.clear();
}

QStringList WithoutFieldCodes(const QStringList &arguments)
{
    QStringList kept;
    for (const QString &argument : arguments) {
        // A launcher expands every "%x" except "%%" to the file, address,
        // icon or name it stands for, or to nothing; with no address given,
        // nothing.
        QString text;
        bool hadFieldCode = false;
        for (qsizetype i = 0; i < argument.size(); ++i) {
            if (argument[i] == QLatin1Char('%') && i + 1 < argument.size()) {
                ++i;
                if (argument[i] == QLatin1Char('%'))
                    text += QLatin1Char('%');
                else
                    hadFieldCode = true;
            } else {
                text += argument[i];
            }
        }
        if (hadFieldCode && text.isEmpty())
            continue;
        kept << text;
    }
    return kept;
}

QString WindowsCommandFromExec(const QStringList &arguments)
{
    const QStringList kept = WithoutFieldCodes(arguments);
    if (kept.isEmpty())
        return QString();
    QString command = QLatin1Char('"') + kept.first() + QLatin1Char('"');
    for (qsizetype i = 1; i < kept.size(); ++i)
        command += QLatin1Char(' ') + QuoteWindowsArgument(kept[i]);
    return command;
}
