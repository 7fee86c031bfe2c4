// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The user's choice of how searches open (Options, Browser...): which
// browser, and whether the addresses of one request open together in one new
// window, or in a private window. With nothing chosen every launch is the
// registered browser's, one start per address, as it always was. The main
// window keeps it while it runs, from the settings' load to their save.
struct BrowserChoice {
    // Desktop-file id of the chosen browser; empty for the desktop's default.
    QString application;
    bool oneWindow = false;
    bool privateWindow = false;

    // The chosen browser this run has already said it could not start; not
    // part of the choice.
    QString toldUnavailable{};

    bool isDefault() const { return application.isEmpty() && !oneWindow && !privateWindow; }
    friend bool operator==(const BrowserChoice &a, const BrowserChoice &b)
    {
        return a.application == b.application && a.oneWindow == b.oneWindow &&
               a.privateWindow == b.privateWindow;
    }
};
