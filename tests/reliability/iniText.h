// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Checks of a saved settings file's text: the lines that are not the program's.

// The lines of a settings file, split at LF, CR LF and CR: a UTF-16 file
// (byte-order mark first) by its units, any other one byte for one character,
// so that equal lines are equal bytes. A byte-order mark is no part of the
// first line.
inline QStringList FileLines(const QByteArray &file)
{
    QString text;
    if (file.startsWith("\xFF\xFE") || file.startsWith("\xFE\xFF")) {
        const bool little = file.startsWith("\xFF\xFE");
        for (qsizetype i = 2; i + 1 < file.size(); i += 2) {
            const auto a = static_cast<unsigned char>(file[i]);
            const auto b = static_cast<unsigned char>(file[i + 1]);
            text += QChar(char16_t(little ? a | b << 8 : a << 8 | b));
        }
    } else {
        text = QString::fromLatin1(file.startsWith("\xEF\xBB\xBF") ? file.mid(3) : file);
    }
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\n' && text[i] != u'\r')
            continue;
        lines << text.mid(start, i - start);
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines << text.mid(start);
    return lines;
}

// The lines that are not the program's: all but the lines of its sections'
// names and of its keys' names, wherever they stand.
inline QStringList OtherLines(const QByteArray &file)
{
    static const QRegularExpression ours(
        QStringLiteral("^[ \t]*(\\[[ \t]*(option|type[1-6])[ \t]*\\].*|"
                       "(banner|search[1-9]|default)[ \t]*=.*)$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QStringList others;
    for (const QString &line : FileLines(file)) {
        // Only ASCII decides; a lone surrogate (a UTF-16 file holds any
        // units) would make the whole line no match.
        QString ascii = line;
        ascii.remove(QChar(0));
        for (QChar &c : ascii)
            if (c.isSurrogate())
                c = u'?';
        if (!ours.match(ascii).hasMatch())
            others << line;
    }
    return others;
}
