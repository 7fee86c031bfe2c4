// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The user's language: the program's own messages from "<folder>/orvanta_<language>.qm"
// and Qt's (standard buttons, file dialogs) from Qt's translations folder,
// installed on the application for the first language the user prefers that
// the folder has. English, the language of the sources, and the C locale
// stop the search: nothing is loaded and every text stays as written.
// Needs the application object. QtCore only: the front's messages and the
// desktop search's results are translated without the window's libraries.
// Returns the language loaded ("de", "pt_BR", ...), or an empty string.
QString LoadTranslations(const QString &folder, const QStringList &uiLanguages);

// The language LoadTranslations takes: the first of `uiLanguages` ("de-AT",
// "zh-Hans-CN", ...) that has a file in `folder`, "de-AT" falling back to
// "de"; empty when English or C comes first or none has a file.
QString TranslationLanguage(const QString &folder, const QStringList &uiLanguages);

// The program's translations folder: "translations" beside the executable,
// also before there is an application object.
QString TranslationsFolder();

// The languages the user asked for, most wanted first, as the desktop's own
// programs read them: "C" alone when the messages locale (LC_ALL, else
// LC_MESSAGES, else LANG) is C or POSIX, which also sets LANGUAGE aside.
QStringList PreferredLanguages();
