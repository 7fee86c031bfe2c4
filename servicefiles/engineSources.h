// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/desktop/xdgDirectories.h"
#include "servicefiles/browserEngines.h"

#include <QList>
#include <QString>
#include <QStringList>

// Where the search engines the user already has are kept on this machine:
// each profile of each Chromium-family browser (Chromium, Google Chrome,
// Brave, Vivaldi, Microsoft Edge, Opera; also as Flatpak or Snap), each
// Firefox profile named in a profiles.ini (ESR included), and the desktop's
// web shortcuts (KDE Frameworks 6 and 5: kf6/ and kservices5/searchproviders
// in the user's data folder, then the system's).

struct EngineSource {
    enum class Kind { Chromium, Firefox, WebShortcuts };
    Kind kind = Kind::Chromium;
    QString title;       // "Chromium, Person 1", "Firefox, default-esr", "Web shortcuts"
    QString path;        // the browser's file
    QStringList folders; // web shortcuts: the folders, the one that wins first
    int category = 0;    // the category its engines go into; 0: the one the user chooses
};

// The sources found under `home` and the XDG folders, in a stable order:
// browsers as listed above, profiles by folder name, web shortcuts last.
// At most 2000 profiles of one browser (one folder of it, one profiles.ini)
// are listed; where more were left out, `notices` gets one line saying so
// for each ("Chromium: 12 profiles were left out; at most 2000 are listed.").
QList<EngineSource> FindEngineSources(const QString &home, const XdgDirectories &xdg,
                                      QStringList *notices = nullptr);
// The same for this user ($HOME, the XDG variables).
QList<EngineSource> FindEngineSources(QStringList *notices = nullptr);

EngineList ReadEngineSource(const EngineSource &source);

// The web shortcuts of the folders: the first file of a name wins (a user's
// file overrides or, with Hidden=true, hides the system's); by name. At most
// 2000 files of one folder are read; the notice says how many more of which
// folder were left out.
EngineList ReadWebShortcutFolders(const QStringList &folders);
