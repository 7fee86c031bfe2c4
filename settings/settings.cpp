// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings.h"

#include "keywords/keywordHistory.h"
#include "settings/browserSettings.h"
#include "settings/iniFile.h"
#include "settings/serviceSettings.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

bool BannerOn = true;
ServiceSections LoadedServiceSections;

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

void LoadSettingsIn(const SettingsLocation &location)
{
    LoadSettingsFrom(location.path, location.startingFile);
}

void SaveSettingsIn(const SettingsLocation &location)
{
    // The folder beside the program is there; the configuration folder may
    // not be yet. A failure shows as the save's own.
    if (!location.startingFile.isEmpty())
        QDir().mkpath(QFileInfo(location.path).absolutePath());
    SaveSettingsTo(location.path, location.startingFile);
}

void LoadSettingsFrom(const QString &path, const QString &startingFile)
{
    IniFile ini(path, startingFile);
    for (int c = 1; c <= CategoryCount; ++c) {
        for (int n = 1; n <= KeywordSlots; ++n)
            KeywordTable[c][n] = ini.ReadString(typeSection(c), searchKey(n), QString());
        // Taken as read: a value outside 0..9 is dealt with where it is used.
        DefaultKeyword[c] = ini.ReadInteger(typeSection(c), QStringLiteral("Default"), 0);
    }
    BannerOn = ini.ReadInteger(QStringLiteral("Option"), QStringLiteral("Banner"), 1) != 0;
    LoadedServiceSections = LoadOwnServices(ini);
    LoadBrowserChoice(ini);
}

void SaveSettingsTo(const QString &path, const QString &startingFile)
{
    IniFile ini(path, startingFile);
    ini.WriteInteger(QStringLiteral("Option"), QStringLiteral("Banner"), BannerOn ? 1 : 0);
    for (int c = 1; c <= CategoryCount; ++c) {
        for (int n = 1; n <= KeywordSlots; ++n)
            ini.WriteString(typeSection(c), searchKey(n), KeywordTable[c][n]);
        ini.WriteInteger(typeSection(c), QStringLiteral("Default"), DefaultKeyword[c]);
    }
    const SavedServices saved = SaveOwnServices(ini, LoadedServiceSections);
    SaveBrowserChoice(ini);
    ini.UpdateFile();
    // Only once the file holds them: a failed save leaves new services new.
    NoteSavedSections(saved);
}
