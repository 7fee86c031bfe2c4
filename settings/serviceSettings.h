// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/categories.h"

#include <QString>
#include <QStringList>

class IniFile;

// The user's own services and the hidden built-in services in the settings
// file, in sections of their own that a person can read and edit:
//
//   [Hidden Services]
//   Type1=http://www.teoma.com/ http://www.excite.com/
//
//   [Type1 Service 1]
//   Name=Example Search
//   HomePage=https://search.example/
//   Search=https://search.example/?q={searchTerms}
//   Encoding=UTF-8
//   Picture=/home/me/example.png
//
// Hidden services are named by their home pages, blank-separated. Own
// services are ordered by their number within each category. A section
// that holds no valid service is left out of the grid and kept in the file
// as it is. A file without these sections changes nothing.

// The sections a save put each category's own services in, in the order of
// the services.
struct SavedServices {
    QStringList sections[CategoryCount + 1];
};

// Reads the own and hidden services of every category into the catalogue's
// state, each service knowing its section. A section that holds no service
// that can be used, or one that an earlier section already gave, is left
// alone.
void LoadOwnServices(IniFile &ini);
// The same from the settings file at `path` (`startingFile` when it does not
// exist), and nothing else of the file: what the desktop's search needs.
void LoadOwnServicesFrom(const QString &path, const QString &startingFile = QString());

// In settings/serviceSave.cpp, which a program that only reads links not:
// writes them back, keeping the sections loading leaves alone (read again
// from the file, which holds them as they were). A service
// changes only its own section's lines of the keys above, and only where
// they would read otherwise; the section of a service removed goes with its
// own lines; a new service gets a section after the others of its category.
// Sections keep their numbers while the services keep their order; a
// service moved gets a new number, the smallest after the one before it.
// With nothing changed the file stays as it was.
SavedServices SaveOwnServices(IniFile &ini);
// Tells the services the sections they were saved in, once the file is
// written.
void NoteSavedSections(const SavedServices &saved);
