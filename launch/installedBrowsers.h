// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "launch/browserFamily.h"
#include "platform/desktop/xdgDirectories.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// An installed program that registers itself for web addresses.
struct InstalledBrowser {
    QString id;   // desktop-file id, "firefox-esr.desktop"
    QString name; // as its menu entry shows it
    QString icon; // an icon name of the theme, or a file
    QString program;
    QStringList arguments; // its own, field codes left out
    // Why it cannot be chosen (its program cannot be handed over exactly);
    // empty when it can.
    QString refusal;
};

// The browsers installed, as the desktop finds handlers of web addresses
// (mimeapps.list, the entries' MIME types), the desktop's default first,
// each once; entries that cannot run or hide from menus are left out, but
// one whose program cannot be handed over exactly is listed with the reason.
QList<InstalledBrowser> InstalledBrowsers(const XdgDirectories &dirs);
// The name of the desktop's default web browser as its entry shows it (the
// one the registered browser was found from); empty when none is known.
QString DesktopDefaultBrowserName(const XdgDirectories &dirs);
std::optional<InstalledBrowser> InstalledBrowserWithId(const QString &id,
                                                       const XdgDirectories &dirs);
// The same, only while the entry is still a handler of web addresses, as the
// Browser dialog lists it: an entry for other files (a picture viewer that
// takes every file it is given) opens no search.
std::optional<InstalledBrowser> InstalledWebBrowserWithId(const QString &id,
                                                          const XdgDirectories &dirs);

// The browser a launch starts: the program, its own arguments and what its
// family offers (nullptr: nothing known).
struct BrowserToStart {
    QString program;
    QStringList arguments;
    const BrowserFamily *family = nullptr;
};

// The registered browser as DiscoverBrowser found it (BrowserPath, BrowserArgs).
BrowserToStart DefaultBrowserToStart();
// An installed browser's start.
BrowserToStart BrowserToStartOf(const InstalledBrowser &browser);
// The family of a program: by its name, else by the name of the file a link
// there leads to (x-www-browser, a packaged browser's link in /usr/bin).
const BrowserFamily *FamilyOfBrowserProgram(const QString &program);

// Why the desktop's choice of web browser cannot be followed where it is
// not for the user's choice: a file of its associations too large to read,
// or a browser named before the one found whose program cannot be started
// exactly. One line each; empty when there is nothing to say.
QStringList DefaultBrowserTrouble(const XdgDirectories &dirs);

// What the Browser dialog offers for a browser of this family, and why not
// where it cannot: empty reasons where it can.
struct OfferedOptions {
    QString oneWindowReason;
    QString privateReason;
    bool oneWindow() const { return oneWindowReason.isEmpty(); }
    bool privateWindow() const { return privateReason.isEmpty(); }
};
OfferedOptions OptionsOfferedFor(const BrowserFamily *family);
