// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/logoLists.h"

#include "catalogue/catalogue.h"

QStringList LogoResourcePaths(int category)
{
    QStringList paths;
    if (category < 1 || category > CategoryCount)
        return paths;
    // The all-services picture is shared by every category; the logos are
    // named after category and row so that a row's picture is found by number.
    paths.append(QStringLiteral(":/pictures/logos/all.png"));
    for (int row = 1; row < CategoryRowCount[category]; ++row)
        paths.append(QStringLiteral(":/pictures/logos/c%1_r%2.png")
                         .arg(category)
                         .arg(row, 2, 10, QLatin1Char('0')));
    return paths;
}
