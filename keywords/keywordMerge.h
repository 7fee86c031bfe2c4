// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// One category's keyword history as the settings file holds it: the nine
// slots, newest first, and the slot in use (0 for none).
struct KeywordHistory {
    QStringList slots; // nine texts, empty for an empty slot
    int inUse = 0;
    friend bool operator==(const KeywordHistory &, const KeywordHistory &) = default;
};

// Two copies of the program may run on one settings file. A history only
// grows by keywords pushed on top, so what each copy added since `loaded` is
// the run of new slots above the loaded ones. The merge keeps both: this
// copy's new keywords on top (it saves last), then the file's, which carry
// the other copy's new ones above the loaded history. The keyword in use is
// the one this copy chose, else the one the other copy chose, else the
// loaded one, wherever it now stands; one that has dropped out of slot 9
// leaves slot 1 in use.
KeywordHistory MergeKeywordHistory(const KeywordHistory &loaded, const KeywordHistory &mine,
                                   const KeywordHistory &onFile);
