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

// A missing or unreadable file reads as no groups.
KeyFile ReadKeyFile(const QString &path);
KeyFile ParseKeyFile(const QByteArray &bytes);

// A string value with its escapes (\s \n \t \r \\) resolved.
QString UnescapeKeyFileString(const QString &raw);
// The items of a list value ("a;b;c;"), "\;" read as ";", empty items dropped.
QStringList SplitKeyFileList(const QString &raw);
