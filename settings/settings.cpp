// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings.h"

#include "keywords/keywordHistory.h"
#include "launch/browserChoice.h"
#include "settings/browserSettings.h"
#include "settings/iniFile.h"
#include "settings/serviceSettings.h"
#include "settings/settingsKeys.h"
#include "settings/settingsSnapshot.h"

using namespace Qt::StringLiterals;

bool BannerOn = true;

void LoadSettingsIn(const SettingsLocation &location, BrowserChoice *browser,
                    SettingsSnapshot *loaded)
{
    LoadSettingsFrom(location.path, location.startingFile, browser, loaded);
}

void LoadSettingsFrom(const QString &path, const QString &startingFile, BrowserChoice *browser,
                      SettingsSnapshot *loaded)
{
    IniFile ini(path, startingFile);
    for (int c = 1; c <= CategoryCount; ++c) {
        for (int n = 1; n <= KeywordSlots; ++n)
            KeywordTable[c][n] =
                ini.ReadString(KeywordTypeSection(c), KeywordSearchKey(n), QString());
        // Taken as read: a value outside 0..9 is dealt with where it is used.
        DefaultKeyword[c] = ini.ReadInteger(KeywordTypeSection(c), u"Default"_s, 0);
    }
    BannerOn = ini.ReadInteger(u"Option"_s, u"Banner"_s, 1) != 0;
    LoadOwnServices(ini);
    if (browser)
        *browser = LoadBrowserChoice(ini);
    if (loaded)
        *loaded = CurrentSettings(browser ? *browser : BrowserChoice());
}
