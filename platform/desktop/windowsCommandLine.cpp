// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/windowsCommandLine.h"

#include <algorithm>

namespace
{

bool IsSeparator(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

} // namespace

QStringList SplitWindowsCommandLine(const QString &parameters)
{
    QStringList arguments;
    QString current;
    // An argument exists once anything, even an empty pair of quotes, began it.
    bool inArgument = false;
    bool inQuotes = false;
    const qsizetype size = parameters.size();
    qsizetype i = 0;
    while (i < size) {
        const QChar c = parameters[i];
        if (!inQuotes && IsSeparator(c)) {
            if (inArgument) {
                arguments << current;
                current.clear();
                inArgument = false;
            }
            ++i;
            continue;
        }
        inArgument = true;
        if (c == QLatin1Char('\\')) {
            qsizetype end = i;
            while (end < size && parameters[end] == QLatin1Char('\\'))
                ++end;
            const qsizetype count = end - i;
            if (end < size && parameters[end] == QLatin1Char('"')) {
                // Backslashes count double only before a quote; an odd one
                // out escapes the quote itself.
                current += QString(count / 2, QLatin1Char('\\'));
                if (count % 2 == 1) {
                    current += QLatin1Char('"');
                    ++end;
                }
            } else {
                current += QString(count, QLatin1Char('\\'));
            }
            i = end;
            continue;
        }
        if (c == QLatin1Char('"')) {
            if (inQuotes && i + 1 < size && parameters[i + 1] == QLatin1Char('"')) {
                current += QLatin1Char('"');
                i += 2;
                continue;
            }
            inQuotes = !inQuotes;
            ++i;
            continue;
        }
        current += c;
        ++i;
    }
    if (inArgument)
        arguments << current;
    return arguments;
}

QString QuoteWindowsArgument(const QString &argument)
{
    const bool needsQuotes =
        argument.isEmpty() || std::any_of(argument.cbegin(), argument.cend(), [](QChar c) {
            return IsSeparator(c) || c == QLatin1Char('"') || c == QLatin1Char('\n') ||
                   c == QLatin1Char('\v');
        });
    if (!needsQuotes)
        return argument;
    QString quoted(QLatin1Char('"'));
    const qsizetype size = argument.size();
    qsizetype i = 0;
    while (i < size) {
        qsizetype end = i;
        while (end < size && argument[end] == QLatin1Char('\\'))
            ++end;
        const qsizetype count = end - i;
        if (end == size) {
            // Doubled, so that the closing quote stays a quote.
            quoted += QString(2 * count, QLatin1Char('\\'));
            break;
        }
        if (argument[end] == QLatin1Char('"'))
            quoted += QString(2 * count + 1, QLatin1Char('\\')) + QLatin1Char('"');
        else
            quoted += QString(count, QLatin1Char('\\')) + argument[end];
        i = end + 1;
    }
    quoted += QLatin1Char('"');
    return quoted;
}
