// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The first-paint report for Orvanta as it is installed: the QtCore front,
// which loads the window module. Preloaded into the front (LD_PRELOAD), this
// library starts the clock as the program starts, and reports the main
// window's first paint once the module has built it. It links QtCore only,
// which the front loads anyway.
#include "bench/firstPaint.h"

#include <QCoreApplication>
#include <QEvent>

namespace
{

[[gnu::constructor]] void StartAtLoad()
{
    StartClock();
}

// Watches the whole application for the main window, which the module makes.
class MainWindowWatcher : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish && watched->inherits("TOVForm")) {
            ReportFirstPaint(watched);
            QCoreApplication::instance()->removeEventFilter(this);
        }
        return false;
    }
};

void WatchForTheMainWindow()
{
    QCoreApplication::instance()->installEventFilter(
        new MainWindowWatcher(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchForTheMainWindow)
