// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/ownServices.h"
#include "servicefiles/serviceItem.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The search engines other programs keep, read from their files as those
// programs write them; the files are only read, never written or locked:
// - Chromium-family browsers: the `keywords` table of a profile's "Web Data"
//   SQLite database (read from a copy in memory, so a running browser's lock
//   is neither taken nor waited for), with the changes a running browser
//   still keeps in its write-ahead log "Web Data-wal" (writeAheadLog.h);
// - Firefox: a profile's "search.json.mozlz4" (the "mozLz40" header, the
//   size, then one LZ4 block of JSON);
// - the desktop's web shortcuts: KDE's search-provider files.

// One engine found, with the own service it imports as, or why it cannot be
// imported.
using FoundEngine = ServiceItem;

struct EngineList {
    QList<ServiceItem> engines;
    QString error; // the whole file could not be read; no engines then
    // Read, but not whole: how many engines were left out past the cap.
    QString notice;
};

// The notice of `count` engines left out, past the first `cap` of a file or
// folder.
QString LeftOutText(qsizetype count, qsizetype cap);

// An engine's name or keyword, and its search address, longer than these
// are refused; a browser's file is read only so far.
inline constexpr qsizetype MaxEngineNameLength = 256;
inline constexpr qsizetype MaxEngineAddressLength = 8192;

// Files larger than these are refused unread.
inline constexpr qsizetype MaxWebDataSize = 128 * 1024 * 1024;
inline constexpr qsizetype MaxSearchJsonSize = 16 * 1024 * 1024;

// A Chromium template with Chromium's own placeholders read as Chromium
// reads them: {searchTerms} stays; {inputEncoding} is the encoding;
// {google:baseURL} is Google's base address "https://www.google.com/",
// {google:baseSuggestURL} its suggestion address; every other {google:...}
// is empty (they carry what Chromium knows of a session: RLZ, assisted-query
// statistics ...); {count} 10, {startIndex} and {startPage} 1, {language}
// the user's language, {outputEncoding} UTF-8; an unknown optional one
// ({name?}) is empty, an unknown one stays as the browser sends it
// (%7Bname%7D). Empty with `error` set when the template cannot be used.
QString ReadChromiumTemplate(const QString &url, const QString &encoding, QString *error);

// The engines of a "Web Data" database's bytes.
EngineList ReadChromiumWebData(const QByteArray &bytes);

// The JSON text of a "search.json.mozlz4" file's bytes, or nothing with
// `error` set.
std::optional<QByteArray> ReadMozLz4(const QByteArray &bytes, QString *error);

// The engines of Firefox's search settings (the JSON text). Engines that ship
// with Firefox or come from an enterprise policy are stored by name only:
// they are listed as "built into Firefox, no address stored".
EngineList ReadFirefoxSearchJson(const QByteArray &json);

// Whether the bytes begin as a "Web Data" database or a search.json.mozlz4.
bool IsBrowserEngineFile(const QByteArray &head);
// Whether the file begins so (its first bytes only are read).
bool IsBrowserEngineFilePath(const QString &path);

// The engines of a "Web Data" or "search.json.mozlz4" file, recognised by
// its content. A Web Data's write-ahead log beside it is read with it; one
// that cannot be is left out, and the notice says so.
EngineList ReadBrowserEngineFile(const QString &path);

// The engine of one KDE web-shortcut file's bytes; nothing for a hidden one
// (Hidden=true) or a file that is no desktop entry.
std::optional<ServiceItem> ReadWebShortcutEngine(const QByteArray &bytes);

// A file's bytes through the program's one file reader (safeFileRead.h):
// regular files only, at most `limit` bytes; nothing with `error` set
// otherwise. With `head`, a larger file is not refused: its first `limit`
// bytes are read.
std::optional<QByteArray> ReadSourceFile(const QString &path, qsizetype limit, QString *error,
                                         bool head = false);
