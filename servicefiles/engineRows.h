// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QIcon>
#include <QString>

// What the list of engines to import shows of them, as the browsers' own
// engine lists show it.

// The search address with the keyword's place written "%s", as Firefox and
// Chromium show it, whichever way the source marks it ({searchTerms},
// SEARCH_WORD, a web shortcut's \{@}).
QString ShownSearchAddress(const QString &address);

// "14 engines, 3 already yours": how many were found, and how many of them
// the category has.
QString EngineCountText(qsizetype engines, qsizetype alreadyYours);

// An engine's picture from the bytes its source keeps, as an icon; a null
// icon when they are no PNG, ICO, GIF, JPEG or BMP picture, or one larger
// than this on a side (another program's file: nothing is decoded big).
inline constexpr int MaxEngineIconSide = 256;
QIcon EngineIcon(const QByteArray &bytes);
