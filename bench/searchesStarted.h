// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/catalogue.h"
#include "platform/desktop/programStarter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

// The searches of every Pages service that the window a benchmark holds
// starts (recorded instead of made), timed: the last one ends a measurement.
class SearchesStarted
{
public:
    SearchesStarted()
        : m_recorder(RecordProgramStarts([this](const QString &, const QStringList &) {
              if (++m_started == PagesServices)
                  m_lastStartMs = m_clock.nsecsElapsed() / 1e6;
          }))
    {
    }
    // The clock starts, and no search has started yet.
    void start()
    {
        m_started = 0;
        m_clock.start();
    }
    // Ms from start() until the last search started; -1 when they did not
    // within 30 s. Sleeps until an event comes: a loop that polled would take
    // a core from the program being measured.
    double wait()
    {
        while (m_started < PagesServices && m_clock.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return m_started == PagesServices ? m_lastStartMs : -1;
    }

private:
    const int PagesServices = CategoryRowCount[1] - 1;
    int m_started = 0;
    QElapsedTimer m_clock;
    double m_lastStartMs = 0;
    ScopedOverride<ProgramStartRecorder> m_recorder;
};
