// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktopsearch/desktopQuery.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

// What the desktop's two search interfaces share: the user's own services
// read from the program's settings (again whenever the file changes), the
// way to the program for activating a result, and the quiet minute after
// which the service ends (the bus starts it again when it is next asked).
class DesktopSearchService : public QObject
{
public:
    struct Paths {
        QString settings;     // the settings file the program uses
        QString startingFile; // read while `settings` does not exist
        QString program;      // the program started when no window runs
        QString socket;       // the window's request socket
    };
    DesktopSearchService(const Paths &paths, int quietMilliseconds, QObject *parent = nullptr);

    // The results for the terms, with the own services as they are now.
    QList<DesktopResult> results(const QStringList &terms);
    std::optional<DesktopResult> result(const QString &id);
    DesktopResultText describe(const DesktopResult &result);
    // Does what the result's request does; nothing for an id not ours.
    void activate(const QString &id);
    // The window with the keyword entered.
    void launch(const QStringList &terms);

private:
    void heard();
    void refreshServices();

    Paths m_paths;
    QTimer m_quiet;
    QDateTime m_loadedStamp;
    qint64 m_loadedSize = -1;
    bool m_loaded = false;
};
