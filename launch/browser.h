// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The registered browser's executable (in double quotes when its command held
// a quote) and its own arguments, as found by DiscoverBrowser. Both empty
// until the first discovery.
extern QString BrowserPath;
extern QString BrowserArgs;

struct BrowserCommand {
    QString path;
    QString args;
    bool operator==(const BrowserCommand &) const = default;
};

// Splits an association's open command into the browser's executable and its
// own arguments. Pure text work.
BrowserCommand SplitBrowserCommand(const QString &command);

// Reads the open command associated with ".htm" pages from the association
// registry and stores its two parts in BrowserPath and BrowserArgs. A value of
// the wrong type raises AppError and leaves both as they were.
void DiscoverBrowser();

// Starts the browser with BrowserArgs, a blank and the address; or, when the
// user has chosen how searches open, opens it as chosen.
void LaunchInBrowser(const QString &address);

// Starts BrowserPath with the given parameter text; the one start that every
// browser launch goes through.
void StartBrowser(const QString &parameters);
