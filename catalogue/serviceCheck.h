// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/ownServices.h"

#include <QHash>
#include <QList>
#include <QString>

// What is wrong with a service the user gives. `error` refuses it; `notice`
// accepts it only after the user has read it (an address without a place
// for the keyword is kept as a home page only).
// The field a check's message is about.
enum class ServiceField { None, Name, Shortcut, Search, Home, Encoding, Picture };

struct ServiceCheck {
    QString error;
    QString notice;
    ServiceField field = ServiceField::None;
    bool ok() const { return error.isEmpty(); }
};

ServiceCheck CheckService(const OwnService &service);

// The service as it is kept: blanks trimmed; a search address without a place
// for the keyword becomes the home page when there is none and is dropped;
// an empty home page becomes the search address's site root. Call after
// CheckService found no error.
OwnService CompletedService(const OwnService &service);

// The site root ("https://host/") of an http or https address; empty when
// the address is not one.
QString SiteRoot(const QString &address);

// Whether the address is an absolute http or https address with a host and
// nothing in it that would split it into two arguments for the browser.
bool IsWebAddress(const QString &address);

// The one rule of duplicate services, for loading, the Services dialog and
// every import: a service duplicates the first one of a list with the same
// name (letter case ignored), or the same search address, or, for home pages
// only, the same home page. The names and addresses are kept in tables, so
// that each question costs the same however many services there are.
class DuplicateFinder
{
public:
    DuplicateFinder() = default;
    explicit DuplicateFinder(const QList<OwnService> &services);
    // The index of the service the given one would duplicate among those
    // so far; -1 for none.
    int duplicateOf(const OwnService &service) const;
    // The service becomes the next one of the list.
    void append(const OwnService &service);
    // The next place of the list holds nothing that counts.
    void skip();

private:
    QHash<QString, int> m_names;     // folded as letter case is ignored
    QHash<QString, int> m_searches;  // search addresses
    QHash<QString, int> m_homesOnly; // home pages of those without one
    int m_count = 0;
};

// The index among `services` of one that the service would duplicate, not
// counting index `except`; -1 for none (DuplicateFinder's rule).
int DuplicateIndex(const QList<OwnService> &services, const OwnService &service, int except = -1);
