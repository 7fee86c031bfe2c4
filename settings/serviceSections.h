// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/categories.h"
#include "catalogue/ownServices.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

class IniFile;

// What loading and saving the own services both read of the settings file:
// the sections' names, a service as its section holds it, the hidden rows,
// and which sections hold a service that can be used.

extern const QString HiddenServicesSection;
// The key of category c in the hidden services' section.
QString HiddenServicesKey(int c);

// A section name of an own service: "Type", the category, " Service " and
// a number of at most nine digits, in any letter case.
struct ServiceSectionName {
    int category = 0;
    qint64 number = 0;
};
std::optional<ServiceSectionName> ParseServiceSectionName(const QString &section);

// The service's keys as the section holds them, not yet completed.
OwnService ServiceInSection(IniFile &ini, const QString &section);

// The catalogue rows a value of the hidden services names, ascending.
QList<int> HiddenRowsIn(int c, const QString &value);

// The file's service sections as loading takes them, in file order: those
// that give a service (completed, knowing its section), and those left
// alone, which hold no service that can be used or one that an earlier
// section already gave.
struct ScannedServiceSections {
    struct Found {
        int category;
        qint64 number;
        OwnService service;
    };
    QList<Found> found;
    QStringList kept; // as the file names them
};
ScannedServiceSections ScanServiceSections(IniFile &ini);
