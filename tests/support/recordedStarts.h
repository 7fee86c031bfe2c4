// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QString>
#include <QStringList>

// One start of a program as the program starter's recorder received it.
struct RecordedStart {
    QString program;
    QStringList arguments;
    friend bool operator==(const RecordedStart &, const RecordedStart &) = default;
};

// Argument lists the recording browser wrote to `path`, one per start.
inline QList<QStringList> Records(const QString &path)
{
    QList<QStringList> records;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return records;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        QStringList arguments;
        for (const QJsonValue &value : QJsonDocument::fromJson(line).array())
            arguments << value.toString();
        records << arguments;
    }
    return records;
}
