// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Imports the engines of one browser file into the Pages category, as
// `orvanta --import FILE` does once the window has the request: read, check,
// add. Prints how many were added.
#include "catalogue/serviceFiles.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const ImportReport report = ImportServiceFiles(app.arguments().mid(1), 1);
    std::printf("%lld\n", static_cast<long long>(report.added.size()));
    return report.added.isEmpty() ? 1 : 0;
}
