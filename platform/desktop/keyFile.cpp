// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/keyFile.h"

#include "platform/safeFileRead.h"

KeyFile ReadKeyFile(const QString &path, qint64 maxBytes)
{
    const FileRead read = ReadFileSafely(path, maxBytes);
    return read.ok() ? ParseKeyFile(read.bytes) : KeyFile();
}

KeyFile ParseKeyFile(const QByteArray &bytes)
{
    KeyFile groups;
    KeyFileGroup *group = nullptr;
    // Decoded whole rather than line by line, the same text: a line feed is
    // never part of a UTF-8 sequence, whole or broken.
    const QString text = QString::fromUtf8(bytes);
    for (qsizetype start = 0; start <= text.size();) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        const QStringView line = QStringView(text).sliced(start, end - start).trimmed();
        start = end + 1;
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            // Keys before the first group and in malformed groups belong nowhere.
            group =
                line.endsWith(u']') ? &groups[line.sliced(1, line.size() - 2).toString()] : nullptr;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!group || equals <= 0)
            continue;
        group->insert(line.first(equals).trimmed().toString(),
                      line.sliced(equals + 1).trimmed().toString());
    }
    return groups;
}

QString UnescapeKeyFileString(const QString &raw)
{
    QString text;
    text.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != u'\\' || i + 1 == raw.size()) {
            text += raw[i];
            continue;
        }
        const QChar next = raw[++i];
        switch (next.unicode()) {
        case 's':
            text += u' ';
            break;
        case 'n':
            text += u'\n';
            break;
        case 't':
            text += u'\t';
            break;
        case 'r':
            text += u'\r';
            break;
        case '\\':
            text += u'\\';
            break;
        default: // not an escape: kept as written
            text += u'\\';
            text += next;
        }
    }
    return text;
}

QStringList SplitKeyFileList(const QString &raw)
{
    QStringList items;
    QString item;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] == u'\\' && i + 1 < raw.size() && raw[i + 1] == u';') {
            item += u';';
            ++i;
        } else if (raw[i] == u';') {
            if (!item.isEmpty())
                items << item;
            item.clear();
        } else {
            item += raw[i];
        }
    }
    if (!item.isEmpty())
        items << item;
    return items;
}
