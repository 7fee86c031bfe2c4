// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/visibleText.h"

using namespace Qt::StringLiterals;

bool IsDeceptiveCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x202A && u <= 0x202E) || // embeddings and overrides
           (u >= 0x2066 && u <= 0x2069) || // isolates
           u == 0x200B || u == 0x2060 || u == 0xFEFF || u == 0x180E || u == 0x061C;
}

QChar FirstDeceptiveCharacter(const QString &text)
{
    for (const QChar c : text)
        if (IsDeceptiveCharacter(c))
            return c;
    return QChar();
}

QString VisibleText(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        if (IsDeceptiveCharacter(c))
            shown += u"<U+"_s + QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0') +
                     u'>';
        else if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
                 c == QChar::ParagraphSeparator)
            shown += u' ';
        else
            shown += c;
    }
    return shown;
}
