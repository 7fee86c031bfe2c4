// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "servicefiles/engineSources.h"

#include <QObject>

#include <memory>

class QThread;

// One source's engines read away from the window's thread, so that a large
// or hostile browser file leaves the dialog answering keys (Escape) while it
// is read. Deleting the reading gives it up: the readers stop at their next
// step, and their result is dropped.
class EngineReading : public QObject
{
    Q_OBJECT
public:
    explicit EngineReading(const EngineSource &source, QObject *parent = nullptr);
    ~EngineReading() override;

    bool finished() const { return m_finished; }
    // What was read, once finished.
    const EngineList &engines() const { return m_engines; }

Q_SIGNALS:
    void read();

private:
    std::unique_ptr<EngineList> m_result; // written by the reading thread only
    EngineList m_engines;
    QThread *m_thread = nullptr;
    bool m_finished = false;
};
