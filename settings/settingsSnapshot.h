// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/categories.h"
#include "catalogue/ownServices.h"
#include "keywords/keywordMerge.h"
#include "launch/browserChoice.h"

#include <QList>

// What one copy of the program last had in common with its settings file:
// what it loaded, then what it saved. Two copies may run on one file; a save
// changes only what this copy changed since, so that the other copy's
// changes to the rest survive (a keyword entered there is not lost when this
// copy closes after it).
struct SettingsSnapshot {
    bool taken = false;
    KeywordHistory keywords[CategoryCount + 1];
    bool banner = true;
    QList<OwnService> ownServices[CategoryCount + 1];
    QList<int> hiddenRows[CategoryCount + 1];
    BrowserChoice browser;
};

// The program's settings as they stand now (the keyword tables, BannerOn,
// the own and hidden services), with the browser choice given.
SettingsSnapshot CurrentSettings(const BrowserChoice &browser);

// Category c's keyword history as the tables hold it now.
KeywordHistory CurrentKeywordHistory(int c);

// Whether the own or hidden services differ between the two.
bool ServicesDiffer(const SettingsSnapshot &a, const SettingsSnapshot &b);
