// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "launch/browserFamily.h"
#include "platform/scopedOverride.h"
#include "platform/desktop/xdgDirectories.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The user's choice of how searches open (Options, Browser...): which
// browser, and whether the addresses of one request open together in one new
// window, or in a private window. With nothing chosen every launch is the
// registered browser's, one start per address, as it always was.
struct BrowserChoice {
    // Desktop-file id of the chosen browser; empty for the desktop's default.
    QString application;
    bool oneWindow = false;
    bool privateWindow = false;

    bool isDefault() const { return application.isEmpty() && !oneWindow && !privateWindow; }
    friend bool operator==(const BrowserChoice &, const BrowserChoice &) = default;
};
extern BrowserChoice ChosenBrowser;

// An installed program that registers itself for web addresses.
struct InstalledBrowser {
    QString id;   // desktop-file id, "firefox-esr.desktop"
    QString name; // as its menu entry shows it
    QString icon; // an icon name of the theme, or a file
    QString program;
    QStringList arguments; // its own, field codes left out
};

// The browsers installed, as the desktop finds handlers of web addresses
// (mimeapps.list, the entries' MIME types), the desktop's default first,
// each once; entries that cannot run or hide from menus are left out.
QList<InstalledBrowser> InstalledBrowsers(const XdgDirectories &dirs);
std::optional<InstalledBrowser> InstalledBrowserWithId(const QString &id,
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

// Opens the addresses of one request in the chosen browser, as the choice
// asks (one window, private), or privately for this request alone. A chosen
// browser that is no longer installed gives way to the registered one; the
// user is told once and the choice falls back to the desktop's default.
void OpenInChosenBrowser(const QStringList &addresses, bool privateRequest = false);

// Where what the user is told about the browser choice goes: the window's
// message box, set once at start-up; while a recorder's guard lives (tests),
// the recorder instead.
using BrowserNotice = std::function<void(const QString &text)>;
void SetBrowserNoticeBox(BrowserNotice show);
ScopedOverride<BrowserNotice> RecordBrowserNotices(BrowserNotice recorder);

// What the Browser dialog offers for a browser of this family, and why not
// where it cannot: empty reasons where it can.
struct OfferedOptions {
    QString oneWindowReason;
    QString privateReason;
    bool oneWindow() const { return oneWindowReason.isEmpty(); }
    bool privateWindow() const { return privateReason.isEmpty(); }
};
OfferedOptions OptionsOfferedFor(const BrowserFamily *family);
