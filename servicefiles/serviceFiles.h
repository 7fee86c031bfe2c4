// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/ownServices.h"
#include "servicefiles/serviceFormats.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Importing own services from files (service files, or a browser's own
// files) into a category, and exporting them as OpenSearch descriptions.

// Asked whether `incoming` replaces `existing`, a service of the same name or
// address; true replaces it.
using ReplaceQuestion = std::function<bool(const OwnService &existing, const OwnService &incoming)>;

struct ImportReport {
    QList<OwnService> added; // added to the category, or replacing one there
    QStringList messages;    // one line per file that added nothing
};

// The services of files read for an import, each with its file, and one
// message per file that gave none.
struct ServiceFilesRead {
    struct Found {
        QString file;
        OwnService service;
    };
    QList<Found> found;
    QStringList messages;
};

// Reads service files, or a browser's "Web Data" or search.json.mozlz4 (by
// content), whose engines are each found with "<file>, <engine>".
ServiceFilesRead ReadServiceFiles(const QStringList &files);

// Adds the services read to the own services of category c (1..6) after
// those it has. A duplicate replaces the one there, in its place, only when
// `replace` says so; without a question it is left out. The report's
// messages are those of the duplicates left out.
ImportReport AddServicesRead(const ServiceFilesRead &read, int category,
                             const ReplaceQuestion &replace = nullptr);

// Both: reads the files and adds their services; the report's messages are
// those of the files that could not be read, then those of the duplicates.
ImportReport ImportServiceFiles(const QStringList &files, int category,
                                const ReplaceQuestion &replace = nullptr);

// The same for services already read, each with the name its message shows
// (a file, or a browser's file and engine) and why it was not read if it
// was not.
ImportReport ImportServiceReads(const QList<std::pair<QString, ServiceRead>> &reads, int category,
                                const ReplaceQuestion &replace = nullptr);

// A search address as an OpenSearch template: every place for the keyword
// as "{searchTerms}", other braces percent-encoded.
QString OpenSearchTemplate(const QString &address);

// An OpenSearch 1.1 description of a service with a search address.
QByteArray OpenSearchDocument(const OwnService &service);

// Why a service (as CheckService accepts it, completed) cannot be exported
// as a description that ReadOpenSearch reads back as the same service, its
// search address as OpenSearchTemplate writes it; empty when it can. No
// search address, characters XML cannot carry, more than MaxServiceFileSize.
QString ExportProblem(const OwnService &service);

// Writes one description per service into `folder`, named after the
// service, for every service without an ExportProblem; returns the messages
// of those it could not write. `written` receives the files written,
// `exported` the service each of them holds.
QStringList ExportServices(const QList<OwnService> &services, const QString &folder,
                           QStringList *written = nullptr, QList<OwnService> *exported = nullptr);
