// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The six search categories, numbered 1..6: every per-category table (the
// catalogue, the keyword history, the settings sections "Type1" .. "Type6")
// is indexed by this number, and 0 is never a category.
inline constexpr int CategoryCount = 6;

// Category c's name as the user reads it, "Pages" .. "Software"; empty for
// a number outside 1..6.
QString CategoryName(int c);

// Category c's name as the dialogs show it, in the user's language; the
// command line keeps the English names above.
QString CategoryCaption(int c);

// The category a name (in any letter case) or a number 1..6 stands for; 0
// for none.
int CategoryNamed(const QString &name);

// The names in their order, for a text that lists them:
// "Pages, Images, News, Peoples, MP3, Software".
QString CategoryNameList();
