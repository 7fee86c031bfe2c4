// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "servicefiles/shortcutReferences.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace
{

// Words cut from the keyword, each kept until a reference takes it.
struct Words {
    QHash<QString, QString> values; // "0", "1" ... and named references
    QStringList unused;             // the words for \{@}, a taken one emptied
};

Words cutIntoWords(const QString &keyword)
{
    // As KDE does: blanks in quotes are hidden as "%20" while the keyword is
    // cut, and every "%20" is a blank again afterwards.
    QString query = keyword;
    static const QRegularExpression quoted(u"\"[^\"]*\""_s);
    qsizetype start = 0;
    for (QRegularExpressionMatch m; (m = quoted.match(query, start)).hasMatch();) {
        QString part = m.captured(0);
        part.replace(u' ', u"%20"_s);
        query.replace(m.capturedStart(0), m.capturedLength(0), part);
        start = m.capturedStart(0) + part.size();
    }
    Words words;
    words.unused = query.simplified().split(u' ', Qt::SkipEmptyParts);
    query.replace(u"%20"_s, u" "_s);
    words.unused.replaceInStrings(u"%20"_s, u" "_s);
    words.values.insert(u"0"_s, query);
    for (qsizetype i = 0; i < words.unused.size(); ++i) {
        const QString &word = words.unused[i];
        words.values.insert(QString::number(i + 1), word);
        const qsizetype equals = word.indexOf(u'=');
        if (equals > 0)
            words.values.insert(word.left(equals), word.mid(equals + 1).replace(u"%5C"_s, u"\\"_s));
    }
    return words;
}

// A number 1 .. count, or 0.
qsizetype wordNumber(const QString &text, qsizetype count)
{
    bool ok = false;
    const qlonglong n = text.toLongLong(&ok);
    return ok && n >= 1 && n <= count ? qsizetype(n) : 0;
}

const QString RestMark = u"\\@"_s;

// Takes the words of a range ("2-4", "2-", "-3"); `found` when any of them
// is not empty.
QString rangeValue(const QRegularExpressionMatch &r, Words &words, bool inQuery,
                   const ReferenceEncoder &encode, bool *found)
{
    const qsizetype count = words.unused.size();
    qsizetype first = r.captured(1).toLongLong();
    qsizetype last = r.captured(2).toLongLong();
    if (first == 0 || r.captured(1).size() > 9)
        first = 1;
    if (last == 0 || last > count || r.captured(2).size() > 9)
        last = count;
    QStringList taken;
    for (qsizetype i = first; i <= last; ++i) {
        taken << words.values.value(QString::number(i));
        words.unused[i - 1].clear();
    }
    const QString joined = taken.join(u' ').trimmed();
    *found = !joined.isEmpty();
    return encode(joined, inQuery);
}

// A reference's word taken: no longer one of \{@}'s.
void takeWord(Words &words, const QString &item)
{
    if (item == u"0"_s) {
        for (QString &word : words.unused)
            word.clear();
    } else if (const qsizetype n = wordNumber(item, words.unused.size()); n > 0) {
        words.unused[n - 1].clear();
    } else {
        const QString prefix = item + u'=';
        for (QString &word : words.unused) {
            if (word.startsWith(prefix)) {
                word.clear();
                break;
            }
        }
    }
}

// The value of one reference "\{list}": the first of its items that has
// one, or \{@}'s mark, which is replaced once every other reference has
// taken its words.
QString referenceValue(const QString &list, Words &words, bool inQuery,
                       const ReferenceEncoder &encode)
{
    if (list == u"@"_s)
        return RestMark;
    static const QRegularExpression range(u"([0-9]*)-([0-9]*)"_s);
    QString value;
    for (const QString &item : list.split(u',', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch r = range.match(item);
        if (r.hasMatch()) {
            bool found = false;
            value = rangeValue(r, words, inQuery, encode, &found);
            if (found)
                return value;
        } else if (item.size() >= 2 && item.startsWith(u'"') && item.endsWith(u'"')) {
            return encode(item.mid(1, item.size() - 2), inQuery);
        } else if (words.values.contains(item)) {
            value = encode(words.values.value(item), inQuery);
            takeWord(words, item);
            return value;
        } else if (item == u"@"_s) {
            value = RestMark;
        }
    }
    return value;
}

} // namespace

qsizetype FirstShortcutReference(const QString &address)
{
    // "\{", then at least one character, then "}". Scanned by hand: every
    // imported address is asked, and a pattern match costs more than the rest
    // of its check.
    for (qsizetype at = address.indexOf(u"\\{"); at >= 0; at = address.indexOf(u"\\{", at + 1)) {
        const qsizetype end = address.indexOf(u'}', at + 2);
        if (end < 0)
            return -1;
        if (end > at + 2)
            return at;
    }
    return -1;
}

QString WebShortcutAddress(const QString &query)
{
    // Old style: the first "\\1" stands for \{@}.
    QString address = query;
    if (const qsizetype old = address.indexOf(u"\\1"); old >= 0)
        address.replace(old, 2, u"\\{@}"_s);
    QString whole = address;
    whole.replace(u"\\{@}"_s, u"{searchTerms}"_s);
    whole.replace(u"\\{0}"_s, u"{searchTerms}"_s);
    return FirstShortcutReference(whole) < 0 ? whole : address;
}

bool IsShortcutReference(const QString &placeholder)
{
    return placeholder.startsWith(u'\\');
}

bool InFormQuery(QStringView address, qsizetype at)
{
    const QStringView before = address.left(at);
    return before.contains(u'?') && !before.contains(u'#');
}

QString ExpandShortcutReferences(const QString &address, const QString &keyword,
                                 const QString &charset, const ReferenceEncoder &encode)
{
    Words words = cutIntoWords(keyword);
    words.values.insert(u"ikw_charset"_s, charset);
    words.values.insert(u"wsc_charset"_s, u"UTF-8"_s);

    QString url = address;

    static const QRegularExpression reference(u"\\\\\\{([^}]+)\\}"_s);
    qsizetype start = 0;
    for (QRegularExpressionMatch m; (m = reference.match(url, start)).hasMatch();) {
        const QString value =
            referenceValue(m.captured(1), words, InFormQuery(url, m.capturedStart(0)), encode);
        url.replace(m.capturedStart(0), m.capturedLength(0), value);
        start = m.capturedStart(0) + value.size();
    }

    // \{@}: the words no reference took.
    const QString rest = words.unused.join(u' ').simplified();
    for (qsizetype at = 0; (at = url.indexOf(RestMark, at)) >= 0;) {
        const QString value = encode(rest, InFormQuery(url, at));
        url.replace(at, RestMark.size(), value);
        at += value.size();
    }
    return url;
}
