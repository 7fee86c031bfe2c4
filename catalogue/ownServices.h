// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/catalogue.h"

#include <QList>
#include <QString>
#include <QStringList>

// The user's own search services and the built-in rows the user has hidden,
// per category, and the rows of a category as the grid, the launch requests
// and the keyword items see them: row 0 the label, then the built-in services
// that are not hidden, in catalogue order, then the own services in the
// user's order. With nothing own and nothing hidden these are exactly the
// catalogue's rows.

struct OwnService {
    QString name;
    QString homePage;
    // The search address with a place for the keyword ("SEARCH_WORD",
    // "{searchTerms}" or "%s"); empty for a service used as a home page only.
    QString searchAddress;
    // The encoding the keyword is submitted in.
    QString encoding = QStringLiteral("UTF-8");
    // A picture file chosen as the logo; empty for the drawn monogram.
    QString picture;
    // Short keys that name this service alone wherever a search is typed
    // ("wp" in the desktop's search, `orvanta --service wp`): letters and
    // digits, kept as typed, unique among every category's services.
    QStringList shortcuts;
    // The settings section the service is kept in, as the file spells it;
    // empty until it is first saved. Edits keep it, so that saving changes
    // that section's lines and leaves the user's other lines in it alone.
    QString section;
    // The same service, wherever it is kept.
    bool operator==(const OwnService &other) const
    {
        return name == other.name && homePage == other.homePage &&
               searchAddress == other.searchAddress && encoding == other.encoding &&
               picture == other.picture && shortcuts == other.shortcuts;
    }
};

// One row of a category as shown.
struct ServiceRow {
    QString text; // the label for row 0, else the home page
    // What the row is called: the label for row 0, else the service's name
    // (a built-in one's as its logo shows it).
    QString name;
    QString homePage;
    QString searchTemplate;
    QString placeholder; // the keyword's place in searchTemplate
    QString encoding;
    int builtInRow = 0; // the catalogue row, -1 for an own service
    int ownIndex = -1;  // the index among the category's own services
};

const QList<OwnService> &OwnServices(int c);
void SetOwnServices(int c, const QList<OwnService> &services);

// Catalogue rows (1 ..) of category c the user has hidden, ascending.
const QList<int> &HiddenRows(int c);
void SetHiddenRows(int c, const QList<int> &rows);

// Nothing own and nothing hidden in any category (start of the program).
void ClearOwnServices();

// The number of rows category c shows, the label row included.
int ServiceRowCount(int c);
// Row n (0 <= n < ServiceRowCount(c)) of category c.
const ServiceRow &ServiceRowAt(int c, int n);

// The first place for the keyword in an own service's address: the earliest
// of "SEARCH_WORD", "{searchTerms}", "%s" and a web shortcut's reference
// (then "\{", the start of the first; see shortcutReferences.h);
// empty when it has none.
QString KeywordPlaceholder(QStringView address);
