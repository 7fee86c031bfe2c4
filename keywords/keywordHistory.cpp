// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "keywords/keywordHistory.h"

#include <QCoreApplication>

QString KeywordTable[CategoryCount + 1][10];
int DefaultKeyword[CategoryCount + 1] = {};

void PushKeyword(int c, const QString &text)
{
    if (text.isEmpty())
        return;
    for (int n = KeywordSlots; n >= 2; --n)
        KeywordTable[c][n] = KeywordTable[c][n - 1];
    // One line, as a search box keeps a pasted text: the search and the
    // settings file then hold the same keyword.
    QString line = text;
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(u'\r', u' ');
    line.replace(u'\n', u' ');
    KeywordTable[c][1] = line;
    DefaultKeyword[c] = 1;
}

int KeywordSlotInUse(int c)
{
    const int slot = DefaultKeyword[c];
    return slot >= 1 && slot <= KeywordSlots ? slot : 0;
}

QString KeywordItemCaption(int slot, const QString &keyword)
{
    if (keyword.isEmpty())
        //: The caption of an empty keyword slot %1 in the keyword menus.
        return QCoreApplication::translate("TOVForm", "&%1. (Empty)").arg(slot);
    const QString prefix = QLatin1Char('&') + QString::number(slot) + QLatin1String(". ");
    // A lone "&" would be taken as an access-key marker: double it so the
    // keyword shows as typed, while the prefix's own "&" stays the access key.
    QString shown = keyword;
    shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    return prefix + shown;
}

void ClearKeywordHistory()
{
    for (auto &row : KeywordTable)
        for (auto &slot : row)
            slot.clear();
    for (int &slot : DefaultKeyword)
        slot = 0;
}
