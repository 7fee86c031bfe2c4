// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

// A property that does not hold is a finding: name it, show what was seen,
// and abort so that libFuzzer keeps the input as a crash artifact.
#define FUZZ_CHECK(condition, seen)                                                                \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "Property failed: %s\n  at %s:%d\n  seen: %s\n", #condition,      \
                         __FILE__, __LINE__, qPrintable(seen));                                    \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

// Text that survives the terminal: control characters and non-ASCII as \u escapes.
inline QString Shown(const QString &text)
{
    QString shown;
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F && c != u'\\')
            shown += c;
        else
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return u'"' + shown + u'"';
}

inline QString Shown(const QStringList &list)
{
    QStringList items;
    for (const QString &item : list)
        items << Shown(item);
    return u'[' + items.join(QLatin1String(", ")) + u']';
}

// A folder for the files a target writes, in memory when the system offers
// one: every run saves a file, and saving syncs it to disk.
inline QString FuzzFolder()
{
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/orvanta-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/orvanta-fuzz-XXXXXX"));
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        std::abort();
    }
    return dir.path();
}
