// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QThread>

#include <cstdio>
#include <functional>

// Lines the recording browser has written to `path`: one per start.
inline qsizetype RecordCount(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.readAll().count('\n');
}

// Milliseconds from the first start until `expected` records exist, or -1
// when they do not within `limitMs`.
inline double TimeRun(const QString &record, qsizetype expected,
                      const std::function<void()> &startAll, qint64 limitMs = 60000)
{
    QFile::remove(record);
    qputenv("ORVANTA_RECORD", QFile::encodeName(record));
    QElapsedTimer timer;
    timer.start();
    startAll();
    while (RecordCount(record) < expected) {
        if (timer.elapsed() > limitMs) {
            std::fprintf(stderr, "timed out with %lld of %lld records\n",
                         static_cast<long long>(RecordCount(record)),
                         static_cast<long long>(expected));
            return -1;
        }
        QThread::usleep(500);
    }
    return timer.nsecsElapsed() / 1e6;
}
