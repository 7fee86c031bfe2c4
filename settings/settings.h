// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/serviceSettings.h"
#include "settings/settingsLocation.h"

#include <QString>

// Whether the banner panel is shown; set at program start.
extern bool BannerOn;

// The own-service sections the last load left alone, which the next save
// keeps as they are; none before the first load.
extern ServiceSections LoadedServiceSections;

// Reads the keyword tables and BannerOn from the file; missing values take
// their defaults. `startingFile` is read when `path` does not exist.
void LoadSettingsFrom(const QString &path, const QString &startingFile = QString());

// Writes every key from the keyword tables and BannerOn, then saves the file
// atomically. Raises AppError "Unable to write to <path>" when it cannot; the
// old file is then left as it was. `startingFile` as for LoadSettingsFrom.
void SaveSettingsTo(const QString &path, const QString &startingFile = QString());

// The two above on a settings location; saving in the user's configuration
// folder creates the folder.
void LoadSettingsIn(const SettingsLocation &location);
void SaveSettingsIn(const SettingsLocation &location);
