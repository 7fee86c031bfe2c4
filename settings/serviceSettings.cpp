// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/serviceSettings.h"

#include "catalogue/ownServices.h"
#include "settings/iniFile.h"
#include "settings/serviceSections.h"

#include <algorithm>

void LoadOwnServices(IniFile &ini)
{
    for (int c = 1; c <= CategoryCount; ++c)
        SetHiddenRows(c, HiddenRowsIn(c, ini.ReadString(HiddenServicesSection, HiddenServicesKey(c),
                                                        QString())));
    ScannedServiceSections scanned = ScanServiceSections(ini);
    using Found = ScannedServiceSections::Found;
    std::stable_sort(
        scanned.found.begin(), scanned.found.end(), [](const Found &a, const Found &b) {
            return a.category != b.category ? a.category < b.category : a.number < b.number;
        });
    QList<OwnService> services[CategoryCount + 1];
    for (const Found &f : std::as_const(scanned.found))
        services[f.category].append(f.service);
    for (int c = 1; c <= CategoryCount; ++c)
        SetOwnServices(c, services[c]);
}

void LoadOwnServicesFrom(const QString &path, const QString &startingFile)
{
    IniFile ini(path, startingFile);
    LoadOwnServices(ini);
}
