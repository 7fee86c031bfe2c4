#pragma once

#include <QString>

// Whether the banner panel is shown; set at program start.
extern bool BannerOn;

// The settings file of an executable: its path with the extension replaced by
// ".ini" (everything from the last full stop of the file name on), or ".ini"
// appended when the file name has no full stop.
QString SettingsPathFor(const QString &executablePath);

// The settings file of this program.
QString SettingsPath();

// Reads the keyword tables and BannerOn from the file; missing values take
// their defaults.
void LoadSettingsFrom(const QString &path);

// Writes every key from the keyword tables and BannerOn, then saves the file
// atomically. Raises AppError "Unable to write to <path>" when it cannot; the
// old file is then left as it was.
void SaveSettingsTo(const QString &path);
