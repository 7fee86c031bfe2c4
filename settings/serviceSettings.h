#pragma once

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

// The service sections a load left alone: they hold no service that can be
// used, or one that an earlier section already gave. Saving keeps them as
// they are and gives no new section their names.
struct ServiceSections {
    QStringList kept; // as named in the file, trimmed
};

// Reads the own and hidden services of every category into the catalogue's
// state; returns the sections it left alone, for the save.
ServiceSections LoadOwnServices(IniFile &ini);
// Writes them back, keeping the sections `loaded` left alone; with nothing
// own and nothing hidden, and none of these sections in the file, the file
// stays as it was.
void SaveOwnServices(IniFile &ini, const ServiceSections &loaded);
