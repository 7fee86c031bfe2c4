#pragma once

#include "settings/serviceSettings.h"

#include <QString>

// Whether the banner panel is shown; set at program start.
extern bool BannerOn;

// The own-service sections the last load left alone, which the next save
// keeps as they are; none before the first load.
extern ServiceSections LoadedServiceSections;

// The settings file of an executable: its path with the extension replaced by
// ".ini" (everything from the last full stop of the file name on), or ".ini"
// appended when the file name has no full stop.
QString SettingsPathFor(const QString &executablePath);

// Where the settings live. Beside the program (SettingsPathFor) when the
// program's folder can be written, so that a copy unpacked anywhere keeps its
// settings with it. Else (a package under /usr) in the user's configuration
// folder, `configHome`/orvanta/orvanta.ini, which starts from the file beside
// the program while it does not exist yet.
struct SettingsLocation {
    QString path;
    QString startingFile; // empty beside the program
};
SettingsLocation SettingsLocationFor(const QString &executablePath, const QString &configHome);

// The settings location of this program, decided at the first call (start-up)
// from $XDG_CONFIG_HOME (~/.config when unset).
const SettingsLocation &ProgramSettingsLocation();
QString SettingsPath();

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

// The same on this program's settings location.
void LoadProgramSettings();
void SaveProgramSettings();
