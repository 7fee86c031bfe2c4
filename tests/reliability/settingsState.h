// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keywords/keywordHistory.h"
#include "settings/settings.h"

#include <QList>
#include <QString>
#include <QStringList>

// Everything the settings file carries, as the program holds it in memory:
// the nine slots of each category, each category's keyword in use and the
// banner switch.
struct SettingsState {
    QStringList keywords; // category by category, slots 1..9
    QList<int> defaults;  // categories 1..6
    bool banner = true;
    bool operator==(const SettingsState &) const = default;
};

inline SettingsState CurrentSettingsState()
{
    SettingsState state;
    for (int c = 1; c <= CategoryCount; ++c) {
        for (int n = 1; n <= KeywordSlots; ++n)
            state.keywords.append(KeywordTable[c][n]);
        state.defaults.append(DefaultKeyword[c]);
    }
    state.banner = BannerOn;
    return state;
}

inline void ApplySettingsState(const SettingsState &state)
{
    ClearKeywordHistory();
    for (int c = 1; c <= CategoryCount; ++c) {
        for (int n = 1; n <= KeywordSlots; ++n)
            KeywordTable[c][n] = state.keywords.value((c - 1) * KeywordSlots + n - 1);
        DefaultKeyword[c] = state.defaults.value(c - 1);
    }
    BannerOn = state.banner;
}

// What the program holds with no settings file at all.
inline SettingsState DefaultSettingsState()
{
    SettingsState state;
    for (int i = 0; i < CategoryCount * KeywordSlots; ++i)
        state.keywords.append(QString());
    for (int c = 1; c <= CategoryCount; ++c)
        state.defaults.append(0);
    return state;
}
