// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QTest>

// The bytes of a file; empty when it cannot be read.
inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The lines of a file without the blank ones, which carry no meaning.
inline QList<QByteArray> textLines(const QString &path)
{
    QList<QByteArray> lines;
    for (const QByteArray &line : readBytes(path).split('\n'))
        if (!line.trimmed().isEmpty())
            lines.append(line);
    return lines;
}
