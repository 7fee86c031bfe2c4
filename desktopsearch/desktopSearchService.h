// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktopsearch/desktopQuery.h"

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
    // What tells one file from another at a path, as read from the system:
    // a file put in the settings file's place (the same size and modification
    // time kept) has another inode, or at least a new change time.
    struct FileStamp {
        bool exists = false;
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = 0;
        qint64 modifiedNs = 0;
        qint64 changedNs = 0;
        friend bool operator==(const FileStamp &, const FileStamp &) = default;
    };
    static FileStamp StampOf(const QString &path);

    void heard();
    void refreshServices();

    Paths m_paths;
    QTimer m_quiet;
    FileStamp m_loadedStamp;
    bool m_loaded = false;
    // The services' names, gathered once per load for the lookups of the
    // queries until the next.
    ServiceRowIndex m_rows;
};
