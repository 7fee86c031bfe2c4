// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Characters that change how the text around them looks without showing
// themselves: the right-to-left override and its kin, zero-width blanks and
// joiners of words, the byte-order mark. In a name they let one thing pass
// for another ("gpj.exe" shown as "exe.jpg"). The zero-width joiners that
// scripts and emoji need are not among them.
bool IsDeceptiveCharacter(QChar c);
// The first such character of the text, or a null QChar.
QChar FirstDeceptiveCharacter(const QString &text);

// The text as one line that shows what it holds: line breaks and other
// control characters become blanks, deceptive characters their code
// ("<U+202E>"). A list shows names from other programs' files this way.
QString VisibleText(const QString &text);
