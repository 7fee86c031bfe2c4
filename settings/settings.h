// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/settingsLocation.h"

#include <QString>

struct BrowserChoice;
struct SettingsSnapshot;

// Whether the banner panel is shown; set at program start.
extern bool BannerOn;

// Reads the keyword tables, BannerOn and the own services from the file, and
// the browser choice into `browser` when one is given; missing values take
// their defaults. `startingFile` is read when `path` does not exist. What was
// read goes into `loaded` when one is given, for the save.
void LoadSettingsFrom(const QString &path, const QString &startingFile = QString(),
                      BrowserChoice *browser = nullptr, SettingsSnapshot *loaded = nullptr);

// In settings/settingsSave.cpp, which a program that only reads links not:
// writes every key from the keyword tables and BannerOn, the own services,
// and the browser choice when one is given (without, the file's is left as it
// is), then saves the file atomically. Raises AppError "Unable to write to
// <path>" when it cannot; the old file is then left as it was. `startingFile`
// as for LoadSettingsFrom.
// With `since` (what the load or the last save left), the file is read again
// and only what changed here since is written: another copy's changes to
// the rest stay, and the keyword histories of both are merged. `since` then
// holds what this save wrote.
void SaveSettingsTo(const QString &path, const QString &startingFile = QString(),
                    const BrowserChoice *browser = nullptr, SettingsSnapshot *since = nullptr);

// The two above on a settings location; saving in the user's configuration
// folder creates the folder.
void LoadSettingsIn(const SettingsLocation &location, BrowserChoice *browser = nullptr,
                    SettingsSnapshot *loaded = nullptr);
void SaveSettingsIn(const SettingsLocation &location, const BrowserChoice *browser = nullptr,
                    SettingsSnapshot *since = nullptr);
