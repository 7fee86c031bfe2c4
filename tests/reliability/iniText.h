#pragma once

#include "keywords/keywordHistory.h"

#include <QHash>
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
