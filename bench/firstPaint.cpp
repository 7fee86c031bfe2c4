// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/firstPaint.h"

#include <QEvent>
#include <QFile>
#include <QMetaObject>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace
{

long long MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

long long startNs = 0;

// VmHWM: the most resident memory the process has had.
long long PeakKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

void Report()
{
    const long long now = MonotonicNs();
    std::printf("%lld %lld %lld\n", now, now - startNs, PeakKib());
    std::fflush(stdout);
    std::_Exit(0);
}

// The window is painted parents first, all in one go, then flushed to the
// screen; a call queued at its first paint event runs right after that flush.
class FirstPaintFilter : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QMetaObject::invokeMethod(watched, &Report, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool m_seen = false;
};

} // namespace

void StartClock()
{
    startNs = MonotonicNs();
}

void ReportFirstPaint(QObject *window)
{
    window->installEventFilter(new FirstPaintFilter(window));
}
