// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Imports the engines of one browser file into the Pages category, as
// `orvanta --import FILE` does once the window has the request: read, check,
// add. Prints how many were added and how long that took inside the
// program, in ms (the window does the same work, without a start of its own).
#include "servicefiles/serviceFiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QElapsedTimer timer;
    timer.start();
    const ImportReport report = ImportServiceFiles(app.arguments().mid(1), 1);
    const double ms = timer.nsecsElapsed() / 1e6;
    std::printf("%lld\n%.3f\n", static_cast<long long>(report.added.size()), ms);
    return report.added.isEmpty() ? 1 : 0;
}
