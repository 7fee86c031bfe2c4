#pragma once

#include "catalogue/ownServices.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Reading own services from the files other programs keep them in, and
// writing them out again:
// - OpenSearch 1.1 description documents (browsers' search engines),
// - web-shortcut .desktop files as KDE writes them.
// Both are read by content, not by the file's name.

// A file's service, or why there is none.
struct ServiceRead {
    std::optional<OwnService> service;
    QString error;
};

// Files larger than this are refused unread.
inline constexpr qsizetype MaxServiceFileSize = 256 * 1024;

ServiceRead ReadOpenSearch(const QByteArray &bytes);
ServiceRead ReadWebShortcut(const QByteArray &bytes);
// Either, by the first character that is not blank: "<" for XML.
ServiceRead ReadServiceBytes(const QByteArray &bytes);
ServiceRead ReadServiceFile(const QString &path);

// Asked whether `incoming` replaces `existing`, a service of the same name or
// address; true replaces it.
using ReplaceQuestion = std::function<bool(const OwnService &existing, const OwnService &incoming)>;

struct ImportReport {
    QList<OwnService> added; // added to the category, or replacing one there
    QStringList messages;    // one line per file that added nothing
};

// Reads the files (service files, or a browser's "Web Data" or
// search.json.mozlz4, by content) and adds their services to the own services of category c
// (1..6) after those it has. A duplicate replaces the one there only when
// `replace` says so; without a question it is left out.
ImportReport ImportServiceFiles(const QStringList &files, int category,
                                const ReplaceQuestion &replace = nullptr);

// The same for services already read, each with the name its message shows
// (a file, or a browser and engine) and why it was not read if it was not.
ImportReport ImportServiceReads(const QList<std::pair<QString, ServiceRead>> &reads, int category,
                                const ReplaceQuestion &replace = nullptr);

// An OpenSearch 1.1 description of a service with a search address.
QByteArray OpenSearchDocument(const OwnService &service);

// Writes one description per service with a search address into `folder`,
// named after the service; returns the messages of those it could not write.
// `written` receives the files written.
QStringList ExportServices(const QList<OwnService> &services, const QString &folder,
                           QStringList *written = nullptr);
