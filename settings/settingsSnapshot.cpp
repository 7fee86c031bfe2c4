// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingsSnapshot.h"

#include "keywords/keywordHistory.h"
#include "settings/settings.h"

KeywordHistory CurrentKeywordHistory(int c)
{
    KeywordHistory history;
    for (int n = 1; n <= KeywordSlots; ++n)
        history.slots << KeywordTable[c][n];
    history.inUse = DefaultKeyword[c];
    return history;
}

SettingsSnapshot CurrentSettings(const BrowserChoice &browser)
{
    SettingsSnapshot now;
    now.taken = true;
    for (int c = 1; c <= CategoryCount; ++c) {
        now.keywords[c] = CurrentKeywordHistory(c);
        now.ownServices[c] = OwnServices(c);
        now.hiddenRows[c] = HiddenRows(c);
    }
    now.banner = BannerOn;
    now.browser = browser;
    return now;
}

bool ServicesDiffer(const SettingsSnapshot &a, const SettingsSnapshot &b)
{
    for (int c = 1; c <= CategoryCount; ++c) {
        if (a.hiddenRows[c] != b.hiddenRows[c] || a.ownServices[c] != b.ownServices[c])
            return true;
    }
    return false;
}
