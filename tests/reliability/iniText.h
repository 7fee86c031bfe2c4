#pragma once

#include "keywords/keywordHistory.h"

#include <QByteArray>
#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Checks of a saved settings file's text: its shape, and the keys it holds.

// The text without the blanks and tabs around it, which is what SimpleIni
// skips around section names, keys and values.
inline QString TrimmedLine(const QString &line, bool anyWhiteSpace = false)
{
    const auto white = [anyWhiteSpace](QChar c) {
        return c == u' ' || c == u'\t' || (anyWhiteSpace && (c == u'\v' || c == u'\f'));
    };
    qsizetype from = 0;
    qsizetype to = line.size();
    while (from < to && white(line[from]))
        ++from;
    while (to > from && white(line[to - 1]))
        --to;
    return line.mid(from, to - from);
}

// Lines that are neither blank, a comment, a "[section]" nor "key=value".
// Blank and comment lines may hold any ASCII white space, as the file layer
// keeps them as they were.
inline QStringList MalformedLines(const QString &text)
{
    QStringList malformed;
    for (const QString &line : text.split(u'\n')) {
        const QString w = TrimmedLine(line, true);
        const QString t = TrimmedLine(line);
        const bool fine = w.isEmpty() || w.startsWith(u';') || w.startsWith(u'#') ||
                          (t.startsWith(u'[') && t.endsWith(u']')) || t.indexOf(u'=') > 0;
        if (!fine)
            malformed << line;
    }
    return malformed;
}

// Names match regardless of case, of ASCII letters only.
inline QString FoldedName(const QString &name)
{
    QString folded = name;
    for (QChar &c : folded)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    return folded;
}

// How often each "section/key" occurs, names folded.
inline QHash<QString, int> KeyCounts(const QString &text)
{
    QHash<QString, int> counts;
    QString section;
    for (const QString &line : text.split(u'\n')) {
        const QString t = TrimmedLine(line);
        if (t.startsWith(u'[') && t.endsWith(u']')) {
            section = FoldedName(TrimmedLine(t.mid(1, t.size() - 2)));
            ++counts[u'[' + section + u']'];
        } else if (t.indexOf(u'=') > 0 && !t.startsWith(u';') && !t.startsWith(u'#')) {
            ++counts[section + u'/' + FoldedName(TrimmedLine(t.left(t.indexOf(u'='))))];
        }
    }
    return counts;
}

// The lines of a settings file, split at LF, CR LF and CR: a UTF-16 file
// (byte-order mark first) by its units, any other one byte for one character,
// so that equal lines are equal bytes.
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
        text = QString::fromLatin1(file);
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
        QString withoutNul = line;
        withoutNul.remove(QChar(0));
        if (!ours.match(withoutNul).hasMatch())
            others << line;
    }
    return others;
}

// The 61 keys the program writes: the banner switch and, per category, nine
// slots and the keyword in use.
inline QStringList OurKeys()
{
    QStringList keys{QStringLiteral("option/banner")};
    for (int c = 1; c <= CategoryCount; ++c) {
        for (int n = 1; n <= KeywordSlots; ++n)
            keys << QStringLiteral("type%1/search%2").arg(c).arg(n);
        keys << QStringLiteral("type%1/default").arg(c);
    }
    return keys;
}
