#include "platform/gioRegistry.h"

#include "platform/gioAssociations.h"
#include "platform/windowsCommandLine.h"

namespace
{

const QLatin1String OpenCommandSuffix("\\shell\\open\\command");

QString DefaultBrowserId()
{
    std::string id = DefaultDesktopIdForType("x-scheme-handler/http");
    if (id.empty())
        id = DefaultDesktopIdForType("text/html");
    return QString::fromStdString(id);
}

QString OpenCommand(const QString &desktopId)
{
    const std::vector<std::string> parsed =
        ParseExecLine(DesktopEntryExec(desktopId.toStdString()));
    QStringList arguments;
    for (const std::string &argument : parsed)
        arguments << QString::fromStdString(argument);
    return WindowsCommandFromExec(arguments);
}

// The default value of the key at this path, or nothing when the key is absent.
std::optional<QString> DefaultValueOfKey(const QString &path)
{
    if (path.compare(QLatin1String(".htm"), Qt::CaseInsensitive) == 0) {
        const QString id = DefaultBrowserId();
        if (id.isEmpty())
            return std::nullopt;
        return id;
    }
    if (path.endsWith(OpenCommandSuffix, Qt::CaseInsensitive)) {
        const QString id = path.chopped(OpenCommandSuffix.size());
        if (!DesktopEntryExists(id.toStdString()))
            return std::nullopt;
        return OpenCommand(id);
    }
    return std::nullopt;
}

} // namespace

bool GioRegistry::OpenKey(const QString &name)
{
    const QString path = ResolveKeyPath(m_openKey, name);
    const std::optional<QString> value = DefaultValueOfKey(path);
    if (!value)
        return false;
    m_openKey = path;
    m_defaultValue = *value;
    return true;
}

QString GioRegistry::ReadString(const QString &name)
{
    // These keys hold only their default value, and only text.
    if (!m_openKey || !name.isEmpty())
        return QString();
    return m_defaultValue;
}

void GioRegistry::CloseKey()
{
    m_openKey.reset();
    m_defaultValue.clear();
}

QString WindowsCommandFromExec(const QStringList &arguments)
{
    QStringList kept;
    for (const QString &argument : arguments) {
        // GIO expands every "%x" except "%%" to the file, address, icon or
        // name it stands for, or to nothing; with no address given, nothing.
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
    if (kept.isEmpty())
        return QString();
    QString command = QLatin1Char('"') + kept.first() + QLatin1Char('"');
    for (qsizetype i = 1; i < kept.size(); ++i)
        command += QLatin1Char(' ') + QuoteWindowsArgument(kept[i]);
    return command;
}
