// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Files in the desktop's key-file format: desktop entries, mimeapps.list,
// mimeinfo.cache. "[Group]" lines open groups, "Key=Value" lines fill them,
// "#" lines are comments. Values are kept as written; a later duplicate key
// replaces an earlier one, and a group named twice is one group.
using KeyFileGroup = QHash<QString, QString>;
using KeyFile = QHash<QString, KeyFileGroup>;

// These files are small by nature; a larger one reads as absent rather than
// delay the start.
inline constexpr qint64 MaxListFileSize = 1024 * 1024; // mimeapps.list, mimeinfo.cache
inline constexpr qint64 MaxDesktopEntrySize = 256 * 1024;

// A file that is missing, unreadable, larger than maxBytes or not a regular
// file (a named pipe, a device) reads as no groups. Reading never waits for
// a writer.
KeyFile ReadKeyFile(const QString &path, qint64 maxBytes);
KeyFile ParseKeyFile(const QByteArray &bytes);

// A string value with its escapes (\s \n \t \r \\) resolved.
QString UnescapeKeyFileString(const QString &raw);
// The items of a list value ("a;b;c;"), "\;" read as ";", empty items dropped.
QStringList SplitKeyFileList(const QString &raw);
