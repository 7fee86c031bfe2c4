// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <ctime>
#include <optional>

inline long long MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// VmHWM: the most resident memory the process has had, in MiB; -1 when it
// cannot be read.
inline double PeakMib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return -1;
}

// How a goal's line ends.
inline const char *Verdict(bool met)
{
    return met ? "met" : "not met";
}

// The middle value of a run's figures: one slow run on a busy machine does
// not move it.
inline double Median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

// Instructions a program executes from exec to its end, as callgrind counts
// them: a measure the machine's other work does not disturb. Nothing when
// the program does not end, or, asked for, ends with an error.
inline std::optional<long long> CallgrindInstructions(
    const QString &valgrind, const QString &program, const QStringList &arguments,
    const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
    bool requireSuccess = false)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(valgrind, QStringList{QStringLiteral("--tool=callgrind"),
                                        QStringLiteral("--callgrind-out-file=/dev/null"), program} +
                                arguments);
    if (!process.waitForFinished(600000) || (requireSuccess && process.exitCode() != 0))
        return std::nullopt;
    for (const QByteArray &line : process.readAllStandardError().split('\n')) {
        const qsizetype at = line.indexOf("Collected :");
        if (at >= 0)
            return line.mid(at + 11).trimmed().toLongLong();
    }
    return std::nullopt;
}
