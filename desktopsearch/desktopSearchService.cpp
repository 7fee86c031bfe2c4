// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktopsearch/desktopSearchService.h"

#include "catalogue/ownServices.h"
#include "desktopsearch/activation.h"
#include "settings/serviceSettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

DesktopSearchService::DesktopSearchService(const Paths &paths, int quietMilliseconds,
                                           QObject *parent)
    : QObject(parent), m_paths(paths)
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(quietMilliseconds);
    connect(&m_quiet, &QTimer::timeout, this, [] { QCoreApplication::quit(); });
    m_quiet.start();
}

void DesktopSearchService::heard()
{
    m_quiet.start();
}

DesktopSearchService::FileStamp DesktopSearchService::StampOf(const QString &path)
{
    struct stat status {
    };
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    const auto ns = [](const timespec &time) {
        return qint64(time.tv_sec) * 1000000000 + qint64(time.tv_nsec);
    };
    return {true,
            quint64(status.st_dev),
            quint64(status.st_ino),
            qint64(status.st_size),
            ns(status.st_mtim),
            ns(status.st_ctim)};
}

void DesktopSearchService::refreshServices()
{
    // Read again only when the file changed: a query per keystroke costs a
    // look at the file, not a parse of it.
    const QString path =
        QFileInfo::exists(m_paths.settings) ? m_paths.settings : m_paths.startingFile;
    const FileStamp stamp = StampOf(path);
    if (m_loaded && stamp == m_loadedStamp)
        return;
    m_rows.clear();
    ClearOwnServices();
    try {
        // Reading only, and only what a query needs: nothing is written
        // until a result is activated, and then by the window.
        LoadOwnServicesFrom(m_paths.settings, m_paths.startingFile);
    } catch (...) {
        // An unreadable file gives the built-in services, as the window's
        // first start would.
        ClearOwnServices();
    }
    m_loaded = true;
    m_loadedStamp = stamp;
}

QList<DesktopResult> DesktopSearchService::results(const QStringList &terms)
{
    heard();
    refreshServices();
    return DesktopResults(terms, 1, &m_rows);
}

std::optional<DesktopResult> DesktopSearchService::result(const QString &id)
{
    heard();
    refreshServices();
    return DesktopResultFromId(id, &m_rows);
}

DesktopResultText DesktopSearchService::describe(const DesktopResult &result)
{
    return DescribeDesktopResult(result, &m_rows);
}

void DesktopSearchService::activate(const QString &id)
{
    if (const std::optional<DesktopResult> found = result(id))
        ActivateRequest(DesktopResultRequest(*found), m_paths.program, m_paths.socket);
}

void DesktopSearchService::launch(const QStringList &terms)
{
    heard();
    if (const std::optional<CommandLineRequest> request = DesktopKeywordRequest(terms))
        ActivateRequest(*request, m_paths.program, m_paths.socket);
}
