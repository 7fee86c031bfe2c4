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

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace
{

KeywordHistory KeywordHistoryOnFile(IniFile &ini, int c)
{
    KeywordHistory history;
    for (int n = 1; n <= KeywordSlots; ++n)
        history.slots << ini.ReadString(KeywordTypeSection(c), KeywordSearchKey(n), QString());
    history.inUse = ini.ReadInteger(KeywordTypeSection(c), u"Default"_s, 0);
    return history;
}

// Every keyword key is written, as a save always has: a new file gets them
// all, and a key of the same value keeps its line.
void WriteKeywordHistory(IniFile &ini, int c, const KeywordHistory &history)
{
    for (int n = 1; n <= KeywordSlots; ++n)
        ini.WriteString(KeywordTypeSection(c), KeywordSearchKey(n), history.slots.value(n - 1));
    ini.WriteInteger(KeywordTypeSection(c), u"Default"_s, history.inUse);
}

} // namespace

void SaveSettingsIn(const SettingsLocation &location, const BrowserChoice *browser,
                    SettingsSnapshot *since)
{
    // The folder beside the program is there; the configuration folder may
    // not be yet. A failure shows as the save's own.
    if (!location.startingFile.isEmpty())
        QDir().mkpath(QFileInfo(location.path).absolutePath());
    SaveSettingsTo(location.path, location.startingFile, browser, since);
}

void SaveSettingsTo(const QString &path, const QString &startingFile, const BrowserChoice *browser,
                    SettingsSnapshot *since)
{
    IniFile ini(path, startingFile);
    const SettingsSnapshot mine = CurrentSettings(browser ? *browser : BrowserChoice());
    // Without what was loaded, everything here counts as changed.
    const bool merging = since && since->taken;
    const bool fileBanner = ini.ReadInteger(u"Option"_s, u"Banner"_s, 1) != 0;
    const bool banner = !merging || mine.banner != since->banner ? mine.banner : fileBanner;
    ini.WriteInteger(u"Option"_s, u"Banner"_s, banner ? 1 : 0);
    for (int c = 1; c <= CategoryCount; ++c) {
        WriteKeywordHistory(ini, c,
                            merging ? MergeKeywordHistory(since->keywords[c], mine.keywords[c],
                                                          KeywordHistoryOnFile(ini, c))
                                    : mine.keywords[c]);
    }
    const bool servicesChanged = !merging || ServicesDiffer(mine, *since);
    SavedServices saved;
    if (servicesChanged)
        saved = SaveOwnServices(ini);
    if (browser && (!merging || mine.browser != since->browser))
        SaveBrowserChoice(ini, *browser);
    ini.UpdateFile();
    // Only once the file holds them: a failed save leaves new services new.
    if (servicesChanged)
        NoteSavedSections(saved);
    if (since)
        *since = CurrentSettings(mine.browser);
}
