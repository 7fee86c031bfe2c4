#include "settings/settings.h"

#include "keywords/keywordHistory.h"
#include "settings/iniFile.h"
#include "settings/serviceSettings.h"

#include <QCoreApplication>

bool BannerOn = true;

namespace
{

QString typeSection(int c)
{
    return QStringLiteral("Type%1").arg(c);
}

QString searchKey(int n)
{
    return QStringLiteral("Search%1").arg(n);
}

} // namespace

QString SettingsPathFor(const QString &executablePath)
{
    const qsizetype nameStart = executablePath.lastIndexOf(u'/') + 1;
    const qsizetype dot = executablePath.lastIndexOf(u'.');
    if (dot < nameStart)
        return executablePath + QLatin1String(".ini");
    return executablePath.left(dot) + QLatin1String(".ini");
}

QString SettingsPath()
{
    // Needs the application object, which start-up creates before any form.
    Q_ASSERT(QCoreApplication::instance());
    return SettingsPathFor(QCoreApplication::applicationFilePath());
}

void LoadSettingsFrom(const QString &path)
{
    IniFile ini(path);
    for (int c = 1; c <= CategoryCount; ++c) {
        for (int n = 1; n <= KeywordSlots; ++n)
            KeywordTable[c][n] = ini.ReadString(typeSection(c), searchKey(n), QString());
        // Taken as read: a value outside 0..9 is dealt with where it is used.
        DefaultKeyword[c] = ini.ReadInteger(typeSection(c), QStringLiteral("Default"), 0);
    }
    BannerOn = ini.ReadInteger(QStringLiteral("Option"), QStringLiteral("Banner"), 1) != 0;
    LoadOwnServices(ini);
}

void SaveSettingsTo(const QString &path)
{
    IniFile ini(path);
    ini.WriteInteger(QStringLiteral("Option"), QStringLiteral("Banner"), BannerOn ? 1 : 0);
    for (int c = 1; c <= CategoryCount; ++c) {
        for (int n = 1; n <= KeywordSlots; ++n)
            ini.WriteString(typeSection(c), searchKey(n), KeywordTable[c][n]);
        ini.WriteInteger(typeSection(c), QStringLiteral("Default"), DefaultKeyword[c]);
    }
    SaveOwnServices(ini);
    ini.UpdateFile();
}
