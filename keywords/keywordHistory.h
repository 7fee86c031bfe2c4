// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/catalogue.h"

#include <QString>

// Nine keyword slots per category, slot 1 the newest. Row 0 and column 0
// exist so that category and slot numbers index directly; they stay empty.
// An empty text means the slot holds no keyword.
extern QString KeywordTable[CategoryCount + 1][10];

// Slot of the keyword in use per category; 0 for none. Only a settings file
// can leave it naming an empty slot or holding a value outside 0..9.
extern int DefaultKeyword[CategoryCount + 1];

inline constexpr int KeywordSlots = 9;

// Puts the text into slot 1 of category c, moving the others down one (slot 9
// drops out), and makes slot 1 the keyword in use. An empty text changes nothing.
// Each line break (CR LF, LF or CR) becomes a blank.
void PushKeyword(int c, const QString &text);

// The slot of category c's keyword in use when it is a real slot (1..9), else 0.
int KeywordSlotInUse(int c);

// Caption of keyword item n (1..9) for the given slot text: "&n. " and the
// keyword shown as typed, or "&n. (Empty)" for an empty slot.
QString KeywordItemCaption(int slot, const QString &keyword);

// Empties every slot and clears every keyword in use (start of the program).
void ClearKeywordHistory();
