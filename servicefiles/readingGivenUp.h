// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QThread>

// Whether the thread reading other programs' files is asked to stop (the
// dialog that wanted the result is gone): the readers look between their
// steps and give up. Always false on the window's thread.
inline bool ReadingGivenUp()
{
    return QThread::currentThread()->isInterruptionRequested();
}
