// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "servicefiles/engineReading.h"

#include <QThread>

EngineReading::EngineReading(const EngineSource &source, QObject *parent)
    : QObject(parent), m_result(std::make_unique<EngineList>())
{
    EngineList *result = m_result.get();
    m_thread = QThread::create([source, result] { *result = ReadEngineSource(source); });
    // The thread's end is heard on this object's thread: only then is the
    // result read here.
    connect(m_thread, &QThread::finished, this, [this] {
        m_engines = std::move(*m_result);
        m_finished = true;
        Q_EMIT read();
    });
    m_thread->start();
}

EngineReading::~EngineReading()
{
    // The readers look for this between their steps (SQLite's, an engine's,
    // a file's), so waiting is short.
    m_thread->requestInterruption();
    m_thread->wait();
    delete m_thread;
}
