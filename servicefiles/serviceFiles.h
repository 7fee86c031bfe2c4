// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/ownServices.h"
#include "servicefiles/serviceFormats.h"
#include "servicefiles/serviceItem.h"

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

// Reads service files, or a browser's "Web Data" or search.json.mozlz4 (by
// content), whose engines are each found as "<file>, <engine>"; a file that
// cannot be read is an item without a service, named by its path.
QList<ServiceItem> ReadServiceFiles(const QStringList &files);

// Adds the services read to the own services of category c (1..6) after
// those it has. A duplicate replaces the one there, in its place, only when
// `replace` says so; without a question it is left out. The report's
// messages are those of the duplicates left out.
ImportReport AddServicesRead(const QList<ServiceItem> &items, int category,
                             const ReplaceQuestion &replace = nullptr);

// Adds the services of the items; the report's messages are those of the
// items that cannot be imported, then those of the duplicates.
ImportReport ImportServiceItems(const QList<ServiceItem> &items, int category,
                                const ReplaceQuestion &replace = nullptr);

// Both: reads the files and imports what they hold, as ImportServiceItems.
ImportReport ImportServiceFiles(const QStringList &files, int category,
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
