// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "about/makerAddresses.h"
#include "catalogue/ownServices.h"

#include <QByteArray>
#include <QString>

#include <optional>

// One service from one file, in the formats other programs keep them in:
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

// The names OpenSearch documents are written in.
inline const QString OpenSearchNamespace = QStringLiteral("http://a9.com/-/spec/opensearch/1.1/");
inline const QString MozillaNamespace =
    QStringLiteral("http://www.mozilla.org/2006/browser/search/");
// Our own extension: <orvanta:Shortcut> holds the service's shortcuts, as
// the settings keep them ("wp,wiki").
inline const QString OrvantaNamespace = MakerHomePage() + QStringLiteral("opensearch/1.0/");

ServiceRead ReadOpenSearch(const QByteArray &bytes);
ServiceRead ReadWebShortcut(const QByteArray &bytes);
// Either, by the first character that is not blank: "<" for XML.
ServiceRead ReadServiceBytes(const QByteArray &bytes);
ServiceRead ReadServiceFile(const QString &path);
