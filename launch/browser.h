// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

struct BrowserChoice;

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

// Whether a request opens in the registered browser: nothing chosen and no
// private window asked for. OpenInBrowser decides by it; a search asks it
// only to build the one list of starts that will be used.
bool OpensInRegisteredBrowser(const BrowserChoice &choice, bool privateRequest);

// Opens the addresses of one request; the one place that decides which
// browser gets them. With nothing chosen and no private window asked for,
// the registered browser: one start of BrowserPath per address, with
// BrowserArgs, a blank and the address (or, where `registeredParameters` is
// given, its text of the same place: a search fills its placeholder in that
// whole text). Otherwise the chosen browser, as the choice asks (one window,
// private), or privately for this request alone. A chosen browser that is no
// longer installed gives way to the registered one; the user is told once
// and the choice falls back to the desktop's default.
void OpenInBrowser(const QStringList &addresses, bool privateRequest, BrowserChoice &choice,
                   const std::optional<QStringList> &registeredParameters = std::nullopt);

// Opens one address: in the registered browser, with BrowserArgs, a blank and
// the address; or, when the user has chosen how searches open, as chosen.
void LaunchInBrowser(const QString &address, BrowserChoice &choice);
// The same with nothing chosen.
void LaunchInBrowser(const QString &address);
