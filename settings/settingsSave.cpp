// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings.h"

#include "keywords/keywordHistory.h"
#include "launch/browserChoice.h"
#include "settings/browserSettings.h"
#include "settings/iniFile.h"
#include "settings/serviceSettings.h"
#include "settings/settingsKeys.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

void SaveSettingsIn(const SettingsLocation &location, const BrowserChoice *browser)
{
    // The folder beside the program is there; the configuration folder may
    // not be yet. A failure shows as the save's own.
    if (!location.startingFile.isEmpty())
        QDir().mkpath(QFileInfo(location.path).absolutePath());
    SaveSettingsTo(location.path, location.startingFile, browser);
}

void SaveSettingsTo(const QString &path, const QString &startingFile, const BrowserChoice *browser)
{
    IniFile ini(path, startingFile);
    ini.WriteInteger(u"Option"_s, u"Banner"_s, BannerOn ? 1 : 0);
    for (int c = 1; c <= CategoryCount; ++c) {
        for (int n = 1; n <= KeywordSlots; ++n)
            ini.WriteString(KeywordTypeSection(c), KeywordSearchKey(n), KeywordTable[c][n]);
        ini.WriteInteger(KeywordTypeSection(c), u"Default"_s, DefaultKeyword[c]);
    }
    const SavedServices saved = SaveOwnServices(ini);
    if (browser)
        SaveBrowserChoice(ini, *browser);
    ini.UpdateFile();
    // Only once the file holds them: a failed save leaves new services new.
    NoteSavedSections(saved);
}
